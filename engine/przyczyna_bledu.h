#pragma once
// The reason of a failed system call in Polish, for the end of a message
// ("Nie można zapisać pliku „…”: brak miejsca na dysku."). The common errors
// have a Polish sentence; any other keeps the system's own text in
// parentheses, so nothing is lost.
#include <string>
#include <string_view>

namespace kosmotyp {

// From an errno value.
std::string PrzyczynaBledu(int kodBledu);

// From the system's text of an error as a library repeats it (strerror, Qt's
// errorString()): the same Polish reasons when the text is one of the system's.
std::string PrzyczynaBledu(std::string_view tekstSystemu);

} // namespace kosmotyp
