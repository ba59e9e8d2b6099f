#pragma once
// The parts the chart-window base builds its windows from: the buttons with
// their glyphs, the image controls, the hint applied and its guard, and
// saving a drawing or a text file.
#include "plik_interpretacji.h"
#include "podpowiedzi.h"
#include "uslugi_okien.h"
#include "wynik.h"

#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;
class QWidget;

namespace okna {

class TObrazWykresu;
class TOknoPodpowiedzi;

// The glyphs of the chart windows' buttons.
enum class TIkonaPrzycisku { Zapisz, Drukuj, Czytaj, Zamknij };

QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce,
                      TIkonaPrzycisku ikona);
// A group box with "Zapisz" and "Drukuj"; the buttons come back through the pointers.
QGroupBox* GrupaPrzyciskow(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                           QPoint miejsce, const QString& nazwaZapisz, const QString& nazwaDrukuj,
                           QPushButton*& zapisz, QPushButton*& drukuj);
// "Czytaj" as the group's third button; the group grows to hold it.
QPushButton* PrzyciskCzytaj(QGroupBox* grupa, const QString& nazwa);

// Shows, leaves or hides the hint; its free box is mapped through the image
// to the screen, and it keeps clear of the window's buttons.
void ZastosujPodpowiedz(TOknoPodpowiedzi& okno, const TPodpowiedz& p, const QWidget& obraz);
// Calls `schowaj` when the window loses the focus, is hidden, minimised or moved.
// Returns the guard that watches the window: a chart window deletes it first
// in its destructor, since the base class's destructor hides the window and
// the guard would call back into the part already destroyed.
QObject* UkrywajPodpowiedz(QWidget& forma, std::function<void()> schowaj);

// Asks for a file name (offering `nazwaPliku`) and saves what the image shows
// (BMP, PNG) or its drawing (SVG, titled `tytul`).
void ZapiszObrazWykresu(QWidget* rodzic, const TDialogiWykresu& dialogi, const TObrazWykresu& obraz,
                        const QString& filtrBmp, const QString& nazwaPliku, const QString& tytul);
// Asks for a text file name and its encoding (UTF-8 first, the Windows code
// page second) and writes the file the writer makes; failures are shown.
// Both ask before replacing an existing file and say where the file went.
void ZapiszPlikTekstowy(
    QWidget* rodzic, const TDialogiWykresu& dialogi, const QString& nazwaPliku,
    const std::function<kosmotyp::TStatus(const QString&, interpretacja::TKodowaniePliku)>& zapisz);

} // namespace okna
