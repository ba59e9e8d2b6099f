#pragma once
// Report projects: the files "wydruki.rav" and "wydrukip.rav" beside the
// program. Each is a JSON document of ours holding named report layouts;
// the format is described in raporty/FORMAT.md. A layout places elements in
// millimetre boxes on the page and binds them to columns of a connection by
// name.
#include "wynik.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace wydruki {

enum class TRodzajElementu {
  Tekst,    // one line from a string column
  Etykieta, // one line of fixed text
  Grafika,  // a drawing from a graphic column, scaled keeping its aspect ratio
  Memo,     // a text column flowing across pages
  Linia,    // a horizontal rule
  NowaStrona,
};

enum class TWyrownanie { DoLewej, DoSrodka, DoPrawej };

// The reports' own texts are set in Noto Sans: its bold face prints as bold
// in every PDF viewer, which the stand-in for Tahoma does not.
struct TCzcionkaElementu {
  QString Rodzina = QStringLiteral("Noto Sans");
  double Rozmiar = 10.0; // points
  bool Pogrubiona = false;
  bool Kursywa = false;
};

struct TElementRaportu {
  TRodzajElementu Rodzaj = TRodzajElementu::Etykieta;
  QString Kolumna; // bound column (Tekst, Grafika, Memo)
  QString Tekst;   // fixed text (Etykieta)
  QRectF Pudelko;  // millimetres from the page's top-left corner
  // The box's top is measured from where the previous flowing element ended
  // (a memo that may have moved onto later pages), not from the page top.
  bool ZaPoprzednim = false;
  // Painted on every page after the first instead of on the current one.
  bool NaKolejnychStronach = false;
  TCzcionkaElementu Czcionka;
  TWyrownanie Wyrownanie = TWyrownanie::DoLewej;
  // Memo lines without a lower-case letter (the headings) in bold, kept
  // together with the line after them.
  bool NaglowkiPogrubione = false;
  double GruboscLinii = 0.3; // mm
};

struct TStronaRaportu {
  double Szerokosc = 210.0; // mm
  double Wysokosc = 297.0;
  double MarginesLewy = 15.0;
  double MarginesPrawy = 15.0;
  double MarginesGorny = 15.0;
  double MarginesDolny = 15.0;
  // Where flowing text continues on the pages after the first (mm from the top).
  double GoraKolejnych = 15.0;
};

struct TStopkaRaportu {
  QString Tekst = QStringLiteral("Strona: %p"); // %p: the page number
  TCzcionkaElementu Czcionka{QStringLiteral("Noto Sans"), 8.0, false, false};
  TWyrownanie Wyrownanie = TWyrownanie::DoPrawej;
  double Wysokosc = 6.0; // mm kept free above the bottom margin
};

struct TRaport {
  QString Nazwa;
  QString Polaczenie; // the connection the layout reads
  TStronaRaportu Strona;
  TStopkaRaportu Stopka;
  std::vector<TElementRaportu> Elementy;
};

struct TProjektRaportow {
  QString Plik; // the full path it was read from
  std::vector<TRaport> Raporty;
};

// Reads a project file. A missing or unreadable file, or one that is not a
// project of ours, gives BladPliku with the path in the message.
kosmotyp::TWynik<TProjektRaportow> WczytajProjekt(const QString& plik);
// The same from text already read (tests, the file reader).
kosmotyp::TWynik<TProjektRaportow> CzytajProjekt(const QByteArray& json, const QString& plik);

// The report of that name, or nullptr.
const TRaport* ZnajdzRaport(const TProjektRaportow& projekt, const QString& nazwa);

} // namespace wydruki
