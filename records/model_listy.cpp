/*
 * Gives TModelListy's subclasses a flat, read-only table: they supply the row count, cell texts,
 * hover texts and right alignment. The base answers Qt's roles and takes the headings from the
 * span.
 */
#include "model_listy.h"

namespace kartoteka {

QString PodpowiedzHtml(const QString& tekst) {
  QString t = tekst;
  // CR is removed before escaping and LF becomes a line break: the text a, LF, CR, b becomes
  // <p>a<br>b</p>.
  t.remove('\r');
  return QStringLiteral("<p>") + t.toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
         QStringLiteral("</p>");
}

TModelListy::TModelListy(std::span<const char* const> naglowki, QObject* rodzic)
    : QAbstractTableModel(rodzic), Naglowki_(naglowki) {}

int TModelListy::rowCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : LiczbaWierszy();
}

int TModelListy::columnCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : static_cast<int>(Naglowki_.size());
}

QVariant TModelListy::data(const QModelIndex& indeks, int rola) const {
  // Rows out of range get nothing, so Tekst and Podpowiedz see valid rows only.
  if (!indeks.isValid() || indeks.row() < 0 || indeks.row() >= LiczbaWierszy())
    return {};
  if (rola == Qt::TextAlignmentRole && DoPrawej(indeks.column()))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (rola == Qt::ToolTipRole)
    return PodpowiedzHtml(Podpowiedz(indeks.row()));
  if (rola != Qt::DisplayRole)
    return {};
  return Tekst(indeks.row(), indeks.column());
}

QVariant TModelListy::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
  if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 ||
      sekcja >= columnCount())
    return {};
  return QString::fromUtf8(Naglowki_[static_cast<std::size_t>(sekcja)]);
}

} // namespace kartoteka
