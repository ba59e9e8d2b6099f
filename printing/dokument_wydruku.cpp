/*
 * Lays out a report document on a paged device and writes it as PDF. RysujDokument sizes the page
 * in millimetres and hands painting to TMalarzStron. TMalarzStron paints each data row in turn:
 * row 0 comes from Wartosci, each later row from KolejneWiersze, and each later row starts a page
 * of its own. Elements marked NaKolejnychStronach are skipped in the main pass and repainted at
 * the top of every continuation page. Kursor_ (mm) records where the last element ended; elements
 * set ZaPoprzednim follow below it and move to a new page before reaching the footer. The PDF is
 * built in memory and then committed through QSaveFile.
 */
#include "dokument_wydruku.h"

#include "blad_wydruku.h"
#include "czcionki.h"
#include "naglowek_interpretacji.h"
#include "pliki_programu.h"
#include "plotno.h"
#include "przyczyna_bledu.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <memory>

namespace wydruki {

// An empty title falls back to the report's name.
QString TytulDokumentu(const TDokumentWydruku& dokument) {
  return dokument.Tytul.isEmpty() ? dokument.Raport.Nazwa : dokument.Tytul;
}

const TWartoscDokumentu* TDokumentWydruku::Wartosc(const QString& kolumna,
                                                   std::size_t wiersz) const {
  // Row 0 reads Wartosci and row n reads KolejneWiersze[n-1], so valid rows run 0..size(). With
  // two further rows, rows 0..2 resolve and row 3 gives null. A value is matched by the position
  // of its column, and only within the shorter of the two lists.
  if (wiersz > KolejneWiersze.size())
    return nullptr;
  const auto& wartosci = wiersz == 0 ? Wartosci : KolejneWiersze[wiersz - 1];
  for (std::size_t i = 0; i < Kolumny.size() && i < wartosci.size(); ++i)
    if (Kolumny[i].Nazwa == kolumna)
      return &wartosci[i];
  return nullptr;
}

namespace {

using kosmotyp::Blad;
using kosmotyp::TRodzajBledu;

QFont Czcionka(const TCzcionkaElementu& c) {
  QFont f(c.Rodzina);
  f.setPointSizeF(c.Rozmiar);
  f.setBold(c.Pogrubiona);
  f.setItalic(c.Kursywa);
  // No ligatures: "fi" stays two letters when the PDF's text is searched or copied.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

// DoLewej, and any value outside the switch, aligns left.
Qt::Alignment Poziomo(TWyrownanie w) {
  switch (w) {
  case TWyrownanie::DoSrodka:
    return Qt::AlignHCenter;
  case TWyrownanie::DoPrawej:
    return Qt::AlignRight;
  case TWyrownanie::DoLewej:
    break;
  }
  return Qt::AlignLeft;
}

// Line breaks of the memo texts: LF CR as assembled, CR LF after the file
// conversions, and a lone LF or CR; each pair is one break.
QStringList Akapity(const QString& tekst) {
  // Example: "a\n\rb" gives ["a","b"], but "a\n\nb" gives ["a","","b"], because two break
  // characters form one pair only when they differ. A trailing break adds an empty last paragraph,
  // and empty text gives one empty paragraph.
  QStringList akapity;
  QString biezacy;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar z = tekst.at(i);
    if (z != QLatin1Char('\n') && z != QLatin1Char('\r')) {
      biezacy += z;
      continue;
    }
    if (i + 1 < tekst.size()) {
      const QChar nast = tekst.at(i + 1);
      if ((nast == QLatin1Char('\n') || nast == QLatin1Char('\r')) && nast != z)
        ++i;
    }
    akapity.push_back(biezacy);
    biezacy.clear();
  }
  akapity.push_back(biezacy);
  return akapity;
}

class TMalarzStron {
public:
  TMalarzStron(const TDokumentWydruku& d, QPagedPaintDevice& u, QPainter& p,
               const TPostepWydruku& postep)
      : D_(d), U_(u), P_(p), Postep_(postep), Str_(d.Raport.Strona) {
    // Device units per millimetre: at the PDF's 600 dpi, 600/25.4 ≈ 23.6.
    Kx_ = u.logicalDpiX() / 25.4;
    Ky_ = u.logicalDpiY() / 25.4;
    // Body content must end above the footer band, which sits on the bottom margin.
    Dol_ = Str_.Wysokosc - Str_.MarginesDolny - D_.Raport.Stopka.Wysokosc;
  }

  // Progress is reported for page 1 first and then for each new page. The result is the number of
  // the last page painted.
  kosmotyp::TWynik<int> Maluj() {
    if (Postep_)
      Postep_(Strona_);
    // Inclusive bound: row 0 plus one row for each entry of KolejneWiersze.
    for (Wiersz_ = 0; Wiersz_ <= D_.KolejneWiersze.size(); ++Wiersz_) {
      if (Wiersz_ > 0 && !NowyWiersz())
        return Blad(TRodzajBledu::BladPliku, "Nie można rozpocząć nowej strony wydruku.");
      for (const TElementRaportu& e : D_.Raport.Elementy) {
        if (e.NaKolejnychStronach)
          continue;
        if (!Element(e))
          return Blad(TRodzajBledu::BladPliku, "Nie można rozpocząć nowej strony wydruku.");
      }
    }
    // Footers of earlier pages are painted by NowyWiersz and NowaStrona before each newPage; this
    // one is the last page's footer.
    Stopka();
    return Strona_;
  }

private:
  QRectF Urz(const QRectF& mm) const {
    return QRectF(mm.x() * Kx_, mm.y() * Ky_, mm.width() * Kx_, mm.height() * Ky_);
  }

  void Stopka() {
    const TStopkaRaportu& s = D_.Raport.Stopka;
    if (s.Tekst.isEmpty())
      return;
    const QRectF pole(Str_.MarginesLewy, Str_.Wysokosc - Str_.MarginesDolny - s.Wysokosc,
                      Str_.Szerokosc - Str_.MarginesLewy - Str_.MarginesPrawy, s.Wysokosc);
    QString tekst = s.Tekst;
    // "%p" becomes the current page number, e.g. "Strona %p" on the third page gives "Strona 3".
    tekst.replace(QLatin1String("%p"), QString::number(Strona_));
    Linijka(pole, tekst, s.Czcionka, s.Wyrownanie, Qt::AlignBottom);
  }

  // The next row starts as the first did, on a page of its own.
  bool NowyWiersz() {
    // Unlike NowaStrona, the cursor goes back to 0 and no repeated elements are painted.
    // Poprzedni_ is cleared so that a drawing never takes the previous row's label as its heading.
    Stopka();
    if (!U_.newPage())
      return false;
    ++Strona_;
    if (Postep_)
      Postep_(Strona_);
    Kursor_ = 0;
    Poprzedni_ = nullptr;
    return true;
  }

  bool NowaStrona() {
    Stopka();
    if (!U_.newPage())
      return false;
    ++Strona_;
    if (Postep_)
      Postep_(Strona_);
    // Continuation pages start below GoraKolejnych, with the repeated elements painted at their
    // own fixed boxes.
    Kursor_ = Str_.GoraKolejnych;
    for (const TElementRaportu& e : D_.Raport.Elementy)
      if (e.NaKolejnychStronach)
        MalujNaMiejscu(e, e.Pudelko);
    return true;
  }

  // Where an element goes: its own top, or below what was drawn last, on a
  // new page when it would reach into the footer.
  bool Miejsce(const TElementRaportu& e, QRectF& pudelko) {
    pudelko = e.Pudelko;
    if (!e.ZaPoprzednim)
      return true;
    // The element's own top is used as a gap below the cursor. Example: Kursor_ 50 and Pudelko.y 4
    // give a top of 54 mm.
    pudelko.moveTop(Kursor_ + e.Pudelko.y());
    // The page breaks only if the cursor is already below the continuation top. An element too
    // tall for a fresh page is therefore placed anyway instead of breaking again and again.
    if (pudelko.bottom() > Dol_ && Kursor_ > Str_.GoraKolejnych) {
      if (!NowaStrona())
        return false;
      // On the new page the gap is dropped and the element starts right at Kursor_.
      pudelko.moveTop(Kursor_);
    }
    return true;
  }

  bool Element(const TElementRaportu& e) {
    if (e.Rodzaj == TRodzajElementu::NowaStrona)
      return NowaStrona();
    QRectF pudelko;
    if (!Miejsce(e, pudelko))
      return false;
    // The previous element is saved before it is overwritten, so that a drawing can use the label
    // just before it as its heading.
    const TElementRaportu* poprzedni = Poprzedni_;
    const QRectF pudelkoPoprzedniego = PudelkoPoprzedniego_;
    Poprzedni_ = &e;
    PudelkoPoprzedniego_ = pudelko;
    if (e.Rodzaj == TRodzajElementu::Memo)
      return Memo(e, pudelko);
    if (e.Rodzaj == TRodzajElementu::Grafika)
      if (const TWartoscDokumentu* w = D_.Wartosc(e.Kolumna, Wiersz_); w && !w->Wiersze.empty()) {
        const bool naglowek = poprzedni && poprzedni->Rodzaj == TRodzajElementu::Etykieta;
        return GrafikaWRzedach(e, *w, pudelko, naglowek ? poprzedni : nullptr, pudelkoPoprzedniego);
      }
    MalujNaMiejscu(e, pudelko);
    // Every element not handled above moves the cursor to its box's bottom, whether or not it
    // followed the previous one.
    Kursor_ = pudelko.bottom();
    return true;
  }

  void MalujNaMiejscu(const TElementRaportu& e, const QRectF& pudelko) {
    switch (e.Rodzaj) {
    case TRodzajElementu::Tekst:
      if (const TWartoscDokumentu* w = D_.Wartosc(e.Kolumna, Wiersz_))
        Linijka(pudelko, w->Tekst, e.Czcionka, e.Wyrownanie, Qt::AlignVCenter);
      break;
    case TRodzajElementu::Etykieta:
      Linijka(pudelko, e.Tekst, e.Czcionka, e.Wyrownanie, Qt::AlignVCenter);
      break;
    case TRodzajElementu::Grafika:
      if (const TWartoscDokumentu* w = D_.Wartosc(e.Kolumna, Wiersz_))
        Grafika(pudelko, w->Obraz, e.Wyrownanie);
      break;
    case TRodzajElementu::Linia: {
      // Save and restore keep the line pen from affecting later text, which sets its own font and
      // pen.
      P_.save();
      P_.setPen(QPen(Qt::black, e.GruboscLinii * Ky_));
      const QRectF r = Urz(pudelko);
      P_.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
      P_.restore();
      break;
    }
    case TRodzajElementu::Memo:
    case TRodzajElementu::NowaStrona:
      break;
    }
  }

  // One line of text; a text too wide for its box is set smaller, and only
  // cut short (with an ellipsis) below 5 points.
  void Linijka(const QRectF& pudelko, const QString& tekst, const TCzcionkaElementu& c,
               TWyrownanie w, Qt::Alignment pionowo) {
    if (tekst.isEmpty())
      return;
    const QRectF r = Urz(pudelko);
    QFont f = Czcionka(c);
    QString napis = tekst;
    const double szer = QFontMetricsF(f, &U_).horizontalAdvance(tekst);
    if (szer > r.width()) {
      // The font shrinks by width ratio with a 2% margin. Example: 10 pt, a 200-unit box and text
      // 250 wide give 7.84 pt; text 1000 wide gives 1.96, which is raised to 5 and then elided.
      const double rozmiar = c.Rozmiar * r.width() / szer * 0.98;
      f.setPointSizeF(std::max(rozmiar, 5.0));
      napis = QFontMetricsF(f, &U_).elidedText(tekst, Qt::ElideRight, r.width());
    }
    P_.setFont(f);
    P_.setPen(Qt::black);
    P_.drawText(r, int(Poziomo(w) | pionowo | Qt::TextSingleLine), napis);
  }

  void Grafika(const QRectF& pudelko, const QPicture& obraz, TWyrownanie w) {
    const QRect plotno = obraz.boundingRect();
    if (obraz.isNull() || plotno.width() <= 0 || plotno.height() <= 0)
      return;
    const QRectF r = Urz(pudelko);
    // Fits the whole picture while keeping its proportions, centred vertically. Example: a 400×200
    // box and a 100×100 picture give scale 2, a 200×200 image and, centred, an x offset of 100.
    const double skala = std::min(r.width() / plotno.width(), r.height() / plotno.height());
    const QSizeF rozmiar(plotno.width() * skala, plotno.height() * skala);
    double x = r.left();
    if (w == TWyrownanie::DoSrodka)
      x += (r.width() - rozmiar.width()) / 2;
    else if (w == TWyrownanie::DoPrawej)
      x += r.width() - rozmiar.width();
    const double y = r.top() + (r.height() - rozmiar.height()) / 2;
    grafika::OdtworzObraz(P_, obraz, plotno.size(), QRectF(QPointF(x, y), rozmiar));
  }

  // A drawing in rows: its strip and as many rows as fit above the footer,
  // then on each next page the label heading it (at the top, the drawing at
  // the same distance below it), the strip again and the next rows. All at
  // one scale, the box's width at most and never above natural size, so
  // every page reads alike.
  bool GrafikaWRzedach(const TElementRaportu& e, const TWartoscDokumentu& w, const QRectF& pudelko,
                       const TElementRaportu* naglowek, const QRectF& pudelkoNaglowka) {
    const QRect pasek = w.Obraz.boundingRect();
    if (w.Obraz.isNull() || pasek.width() <= 0 || pasek.height() <= 0) {
      // A drawing with nothing to show takes no height: the cursor stops at its box's top.
      Kursor_ = pudelko.top();
      return true;
    }
    const QRectF r = Urz(pudelko);
    // Capped at device dpi over picture dpi, the picture's natural size. Example: a 96-dpi picture
    // on the 600-dpi PDF can grow at most 6.25 times.
    const double skala =
        std::min(r.width() / pasek.width(), U_.logicalDpiX() / double(w.Obraz.logicalDpiX()));
    double x = r.left();
    if (e.Wyrownanie == TWyrownanie::DoSrodka)
      x += (r.width() - pasek.width() * skala) / 2;
    else if (e.Wyrownanie == TWyrownanie::DoPrawej)
      x += r.width() - pasek.width() * skala;
    double y = r.top();
    const auto maluj = [&](const QPicture& obraz) {
      const QRect plotno = obraz.boundingRect();
      const QSizeF rozmiar(plotno.width() * skala, plotno.height() * skala);
      grafika::OdtworzObraz(P_, obraz, plotno.size(), QRectF(QPointF(x, y), rozmiar));
      y += rozmiar.height();
    };
    maluj(w.Obraz);
    for (const QPicture& wiersz : w.Wiersze) {
      // Positions here are in device units, so the footer limit Dol_ is converted too.
      if (y + wiersz.boundingRect().height() * skala > Dol_ * Ky_) {
        if (!NowaStrona())
          return false;
        double gora = Kursor_;
        if (naglowek) {
          QRectF miejsce = pudelkoNaglowka;
          miejsce.moveTop(Kursor_);
          MalujNaMiejscu(*naglowek, miejsce);
          // Keeps the same distance between heading and drawing as the layout gives them.
          gora += pudelko.top() - pudelkoNaglowka.top();
        }
        y = gora * Ky_;
        maluj(w.Obraz);
      }
      maluj(wiersz);
    }
    // The cursor goes back to millimetres for the elements that follow.
    Kursor_ = y / Ky_;
    return true;
  }

  // One laid-out line of the memo. Uklad points into a layout owned by uklady in Memo, which must
  // outlive this list.
  struct TLinia {
    QTextLayout* Uklad;
    int Numer;
    double Wysokosc; // device units
    bool Naglowek;
    bool OdstepPrzed; // a heading after text gets a little air above it
  };

  bool Memo(const TElementRaportu& e, const QRectF& pudelko) {
    const TWartoscDokumentu* w = D_.Wartosc(e.Kolumna, Wiersz_);
    if (w == nullptr) {
      // A memo with no value takes no height.
      Kursor_ = pudelko.top();
      return true;
    }
    const QRectF r = Urz(pudelko);
    // Each layout is held by unique_ptr, so the raw pointers in linie stay valid while the vector
    // grows.
    std::vector<std::unique_ptr<QTextLayout>> uklady;
    std::vector<TLinia> linie;
    QTextOption opcje(Poziomo(e.Wyrownanie));
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFont zwykla = Czcionka(e.Czcionka);
    QFont gruba = zwykla;
    gruba.setBold(true);
    for (const QString& akapit : Akapity(w->Tekst)) {
      // A paragraph is set bold only when the element asks for bold headings and
      // NaglowekInterpretacji accepts it.
      const bool naglowek = e.NaglowkiPogrubione && NaglowekInterpretacji(akapit);
      auto uklad = std::make_unique<QTextLayout>(akapit, naglowek ? gruba : zwykla, &U_);
      uklad->setTextOption(opcje);
      uklad->beginLayout();
      double y = 0;
      // Lines are laid out at the box's full width, positioned from the top of their own
      // paragraph.
      for (QTextLine l = uklad->createLine(); l.isValid(); l = uklad->createLine()) {
        l.setLineWidth(r.width());
        l.setPosition(QPointF(0, y));
        y += l.height();
      }
      uklad->endLayout();
      // A heading gets air above it only when the line before it belongs to a non-empty paragraph.
      const bool poTekscie = !linie.empty() && !linie.back().Uklad->text().isEmpty();
      for (int i = 0; i < uklad->lineCount(); ++i)
        linie.push_back(
            {uklad.get(), i, uklad->lineAt(i).height(), naglowek, i == 0 && naglowek && poTekscie});
      uklady.push_back(std::move(uklad));
    }
    double y = r.top(); // device units on the current page
    const double dol = Dol_ * Ky_;
    for (std::size_t i = 0; i < linie.size(); ++i) {
      const TLinia& l = linie[i];
      const bool pusta = l.Uklad->text().isEmpty();
      // The gap above a heading is half its line height.
      const double odstep = l.OdstepPrzed ? l.Wysokosc * 0.5 : 0.0;
      double potrzeba = odstep + l.Wysokosc;
      // A heading stays with the first line of what it heads.
      if (l.Naglowek && i + 1 < linie.size() && !linie[i + 1].Naglowek)
        potrzeba += linie[i + 1].Wysokosc;
      // The extra 1 unit keeps a page from breaking while it is still at its top, so a block
      // taller than the page does not loop.
      if (y + potrzeba > dol && y > Str_.GoraKolejnych * Ky_ + 1) {
        if (!NowaStrona())
          return false;
        y = Kursor_ * Ky_;
        // Skipped without advancing y.
        if (pusta)
          continue; // no blank line at the top of a page
      } else {
        y += odstep;
      }
      if (!pusta) {
        P_.setPen(Qt::black);
        const QTextLine linia = l.Uklad->lineAt(l.Numer);
        // QTextLine::draw adds the line's own position, so that position is subtracted to land the
        // line's top at y.
        linia.draw(&P_, QPointF(r.left(), y - linia.y()));
      }
      y += l.Wysokosc;
    }
    Kursor_ = y / Ky_;
    return true;
  }

  const TDokumentWydruku& D_;
  QPagedPaintDevice& U_;
  QPainter& P_;
  const TPostepWydruku& Postep_;
  const TStronaRaportu& Str_;
  double Kx_ = 1, Ky_ = 1; // device units per millimetre
  double Dol_ = 0;         // the lowest the body reaches, mm
  double Kursor_ = 0;      // where the last element ended, mm
  // The element painted before the current one and its box (a drawing's heading).
  const TElementRaportu* Poprzedni_ = nullptr;
  QRectF PudelkoPoprzedniego_;
  // Pages are numbered from 1, and Maluj returns the last page's number.
  int Strona_ = 1;
  std::size_t Wiersz_ = 0; // the row being laid out
};

} // namespace

kosmotyp::TWynik<int> RysujDokument(const TDokumentWydruku& dokument, QPagedPaintDevice& urzadzenie,
                                    const TPostepWydruku& postep) {
  // The drawings' symbol glyphs need their font; without it they would
  // print as plain letters.
  if (auto czcionki = grafika::ZarejestrujCzcionki(); !czcionki)
    return czcionki.Blad();
  // The page size is given as portrait (shorter side first) and the orientation is set from the
  // report. Example: 297×210 mm becomes a 210×297 size in landscape.
  const TStronaRaportu& s = dokument.Raport.Strona;
  const bool pozioma = s.Szerokosc > s.Wysokosc;
  const QPageSize rozmiar(
      QSizeF(std::min(s.Szerokosc, s.Wysokosc), std::max(s.Szerokosc, s.Wysokosc)),
      QPageSize::Millimeter);
  QPageLayout uklad(rozmiar, pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // Full-page mode with zero margins puts the millimetre coordinates at the paper's edge; the
  // report's own margins are applied in layout.
  uklad.setMode(QPageLayout::FullPageMode);
  urzadzenie.setPageLayout(uklad);
  QPainter malarz;
  if (!malarz.begin(&urzadzenie))
    return Blad(TRodzajBledu::BladPliku, "Nie można rozpocząć wydruku.");
  malarz.setRenderHint(QPainter::Antialiasing);
  malarz.setRenderHint(QPainter::TextAntialiasing);
  TMalarzStron strony(dokument, urzadzenie, malarz, postep);
  auto wynik = strony.Maluj();
  // The painter is ended even when painting failed, so the device is never left mid-page.
  malarz.end();
  return wynik;
}

namespace {

// The file's error in Polish (the system's text kept for uncommon ones).
QString Przyczyna(const QFileDevice& plik) {
  return QString::fromStdString(kosmotyp::PrzyczynaBledu(plik.errorString().toStdString()));
}

struct TPdfWPamieci {
  QByteArray Bajty;
  int Strony = 0;
};

// The PDF writer ignores a short write (a full disk), so the document is made
// in memory and written by the caller, where every byte is accounted for.
kosmotyp::TWynik<TPdfWPamieci> PdfWPamieci(const TDokumentWydruku& dokument,
                                           const TPostepWydruku& postep) {
  TPdfWPamieci wynik;
  // Declared outside the block so that the writer and buffer are destroyed, finishing the PDF
  // bytes, before wynik is returned.
  kosmotyp::TWynik<int> strony = 0;
  {
    QBuffer bufor(&wynik.Bajty);
    bufor.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bufor);
    // 600 dpi sets the device units per millimetre used by TMalarzStron.
    pdf.setResolution(600);
    pdf.setCreator(QStringLiteral("Kosmotyp"));
    pdf.setTitle(TytulDokumentu(dokument));
    strony = RysujDokument(dokument, pdf, postep);
  }
  if (!strony)
    return strony.Blad();
  wynik.Strony = *strony;
  return wynik;
}

} // namespace

kosmotyp::TWynik<QByteArray> PdfDokumentu(const TDokumentWydruku& dokument,
                                          const TPostepWydruku& postep) {
  auto pdf = PdfWPamieci(dokument, postep);
  if (!pdf)
    return pdf.Blad();
  return std::move(pdf->Bajty);
}

kosmotyp::TWynik<int> ZapiszPdf(const TDokumentWydruku& dokument, const QString& plik,
                                const TPostepWydruku& postep) {
  // The absolute path is used both for the pre-check and in every error message.
  const QString sciezka = QFileInfo(plik).absoluteFilePath();
  auto blad = [&](const QString& powod) {
    return BladWydruku(TRodzajBledu::BladPliku,
                       QStringLiteral("Nie można zapisać pliku PDF „%1”: %2.").arg(sciezka, powod));
  };
  if (auto s =
          pliki_programu::SprawdzCelZapisu(QFile::encodeName(sciezka).toStdString(),
                                           QStringLiteral("Plik „%1”").arg(sciezka).toStdString());
      !s)
    return s.Blad();
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
  // below leaves any existing file as it was.
  QSaveFile plikPdf(sciezka);
  if (!plikPdf.open(QIODevice::WriteOnly))
    return blad(Przyczyna(plikPdf));
  // The PDF is painted only after the target opened, so a target that cannot be written fails
  // before any painting.
  const auto pdf = PdfWPamieci(dokument, postep);
  if (!pdf) {
    plikPdf.cancelWriting();
    return pdf.Blad();
  }
  const QByteArray& dane = pdf->Bajty;
  const kosmotyp::TWynik<int> strony = pdf->Strony;
  if (plikPdf.write(dane) != dane.size() || !plikPdf.flush()) {
    // The reason is read before cancelWriting, which may change the file's error state.
    const QString powod = Przyczyna(plikPdf);
    plikPdf.cancelWriting();
    return blad(powod);
  }
  if (!plikPdf.commit())
    return blad(Przyczyna(plikPdf));
  return strony;
}

} // namespace wydruki
