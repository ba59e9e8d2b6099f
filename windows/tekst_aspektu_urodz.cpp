/*
 * Assembles the text of one natal aspect: the stored pair text cut for its kind, optionally
 * followed by the minor kind's own text or its family line. Alongside it sits the generational
 * note for pairs of slow planets.
 */
#include "tekst_aspektu_urodz.h"

#include "akapity_aspektow.h"
#include "aspekty.h"
#include "teksty_opisow.h"

namespace interpretacja {

QString UwagaAspektuDrobnego(int rodzaj) {
  const int rodzina = wykres::RodzinaAspektu(rodzaj);
  // A negative family means none, and a kind that is its own family is major. Family 9 gets the
  // hard-aspect line, any other family the soft one.
  if (rodzina < 0 || rodzina == rodzaj)
    return {};
  return rodzina == 9 ? QString::fromUtf8("Aspekt drobny z rodziny kwadratury i opozycji: działa "
                                          "podobnie jak one, tylko słabiej.")
                      : QString::fromUtf8("To drobny krewny sekstylu i trygonu: jego wpływ "
                                          "biegnie w tę samą stronę, lecz ciszej.");
}

bool AspektPokoleniowy(int k, int j) {
  return k >= 6 && k <= 10 && j >= 6 && j <= 10 && k != j;
}

QString UwagaPokoleniowa() {
  return QString::fromUtf8(
      "Ten aspekt, jak każdy między planetami od Jowisza po Plutona, mają wszyscy urodzeni w "
      "ciągu wielu miesięcy, a przy planetach najdalszych – lat: opisuje tło twojego pokolenia, "
      "a osobiście znaczy tyle, ile te planety wnoszą przez swoje domy i kontakty z resztą "
      "horoskopu.");
}

kosmotyp::TWynik<QString> OpisRodzajuDrobnego(const TZrodloOpisow& opisy, int rodzaj) {
  if (!kartoteka::RodzajZOpisemWlasnym(rodzaj) || !opisy.AspektDrobny)
    return QString();
  // Kinds count from 0 but the table's keys from 1.
  const TOpis opis = opisy.AspektDrobny(rodzaj + 1);
  if (!opis)
    return opis.Blad();
  return opis->has_value() ? ObetnijOpis(**opis) : QString();
}

QString TekstAspektuUrodz(const QString& opis, int rodzaj, bool zUwagaDrobnego,
                          const QString& opisRodzaju) {
  QString tekst = kartoteka::OpisDlaRodzaju(opis, rodzaj);
  // The kind's own text wins over the family line; either is appended after LF CR only when asked.
  const QString uwaga = opisRodzaju.isEmpty() ? UwagaAspektuDrobnego(rodzaj) : opisRodzaju;
  if (zUwagaDrobnego && !uwaga.isEmpty())
    tekst += LFCR + uwaga;
  return tekst;
}

} // namespace interpretacja
