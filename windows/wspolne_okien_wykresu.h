#pragma once
// What the natal and the comparison chart windows share: the form's look and
// size, the buttons, the hint, and saving a drawing or a text file.
#include "../engine/wynik.h"
#include "plik_interpretacji.h"
#include "podpowiedzi.h"
#include "uslugi_okien.h"

#include <QString>

#include <functional>

class QDialog;
class QGroupBox;
class QPushButton;
class QStyle;
class QWidget;

namespace okna {

class TObrazWykresu;
class TOknoPodpowiedzi;

// Silver form, Tahoma 8 pt, title bar with the system menu and maximise.
void UstawFormeWykresu(QDialog& forma, const QString& tytul);
// The surface the controls stand on at their design positions: it scrolls
// when the window is made smaller than the design.
QWidget* PowierzchniaFormy(QDialog& forma, QSize projekt);
// The given size, capped so that the window with its frame fits the work
// area; centred on the parent window (the main window), or on the screen
// without one, and kept inside the work area.
void RozmiarIPolozenie(QDialog& forma, int szerokosc, int wysokosc);

QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce,
                      int ikona);
// A group box with "Zapisz" and "Drukuj"; the buttons come back through the pointers.
QGroupBox* GrupaPrzyciskow(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                           QPoint miejsce, const QString& nazwaZapisz, const QString& nazwaDrukuj,
                           QPushButton*& zapisz, QPushButton*& drukuj, int ikonaDrukuj);
// "Czytaj" as the group's third button; the group grows to hold it.
QPushButton* PrzyciskCzytaj(QGroupBox* grupa, const QString& nazwa);
TObrazWykresu* Obraz(QWidget* rodzic, const QString& nazwa, QRect miejsce);

// Shows, leaves or hides the hint; its free box is mapped through the image
// to the screen, and it keeps clear of the window's buttons.
void ZastosujPodpowiedz(TOknoPodpowiedzi& okno, const TPodpowiedz& p, const QWidget& obraz);
// Calls `schowaj` when the window loses the focus, is hidden, minimised or moved.
// Returns the guard that watches the window: a chart window deletes it first
// in its destructor, since the base class's destructor hides the window and
// the guard would call back into the part already destroyed.
QObject* UkrywajPodpowiedz(QWidget& forma, std::function<void()> schowaj);

// The question before replacing a file and the note after writing one.
QString TekstZastapic(const QString& sciezka);
QString TekstZapisano(const QString& sciezka);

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
// A failure shown as a message; false when there was one.
bool Zglos(QWidget* rodzic, const TDialogiWykresu& dialogi, const kosmotyp::TStatus& s);
// The same for a print, where a dialog the user closed is no failure to show.
void ZglosWydruk(QWidget* rodzic, const TDialogiWykresu& dialogi, const kosmotyp::TStatus& s);

} // namespace okna
