#pragma once
// The export file as the windows write it: never over the store's own files,
// and the whole file or nothing.
#include "eksport_kartoteki.h"

namespace kartoteka {

// Refuses (BledneDane) a folder, something other than a regular file, and the
// files of the store's data folder: its database (with -wal, -shm, -journal)
// and its lock file, also through another name or a link.
TStatus SprawdzCelEksportu(const TMagazyn& mag, const QString& sciezka);

// The persons of `id` (empty: all) in the format into the file; BladPliku
// with the reason when it cannot be written, the earlier file then unchanged.
// The result: how many persons went out.
TWynik<std::size_t> ZapiszEksport(const TMagazyn& mag, const QString& sciezka,
                                  TFormatEksportu format, const std::vector<std::int32_t>& id = {});

} // namespace kartoteka
