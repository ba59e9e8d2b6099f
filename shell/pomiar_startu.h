#pragma once
// "kosmotyp --pomiar-startu": the program writes one line on standard output
// once its start menu has been painted for the first time, then ends. The
// start-up benchmark (bench/shell/bench_start.cpp) times whole starts by it.
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace powloka {

inline constexpr char OpcjaPomiaruStartu[] = "--pomiar-startu";
// The line begins so; the milliseconds since main() began follow.
inline constexpr char WierszPomiaruStartu[] = "menu startowe pokazane po";

// Calls `potem` once `okno` has been painted for the first time and that
// paint has reached the screen.
void PoPierwszymMalowaniu(QWidget* okno, std::function<void()> potem);

// Writes the line to `wyjscie` and ends the event loops when the start menu
// `menu` has been painted for the first time.
void ZakonczPoPokazaniuMenu(QWidget* menu, const QElapsedTimer& odStartu, std::FILE* wyjscie);

} // namespace powloka
