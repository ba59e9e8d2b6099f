#pragma once
// The export file as the windows write it: never over the store's own files,
// and the whole file or nothing.
#include "eksport_kartoteki.h"

namespace kartoteka {

// Refuses (BledneDane) a folder, something other than a regular file, and any
// of the program's files (a database, its journals, a lock file) of any data
// folder, also through another name or a link.
TStatus SprawdzCelEksportu(const QString& sciezka);

// The persons of `id` (empty: all) in the format into the file; BladPliku
// with the reason when it cannot be written, the earlier file then unchanged.
// The result: how many persons went out.
TWynik<std::size_t> ZapiszEksport(const TMagazyn& mag, const QString& sciezka,
                                  TFormatEksportu format, const std::vector<std::int32_t>& id = {});

} // namespace kartoteka
