#include "teksty_w_kontrolkach.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace testy_okien {

namespace {

QString Nazwa(const QWidget& w) {
  return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                  : w.objectName();
}

int SzerokoscTekstu(const QFontMetrics& fm, const QString& tekst) {
  int wynik = 0;
  for (const QString& linia : tekst.split(QLatin1Char('\n')))
    wynik = std::max(wynik, fm.horizontalAdvance(linia));
  return wynik;
}

// "&Plik" shows as "Plik": the ampersand marks the shortcut letter.
QString BezSkrotu(QString tekst) {
  tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  tekst.remove(QLatin1Char('&'));
  tekst.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return tekst;
}

struct TZbieracz {
  std::vector<TNiemieszczacySie> Bledy;

  void Sprawdz(const QWidget& w, const QString& tekst, int potrzeba, int miejsce,
               const char* powod) {
    if (potrzeba > miejsce)
      Bledy.push_back({Nazwa(w), tekst, potrzeba, miejsce, QString::fromUtf8(powod)});
  }

  // The control lies inside its parent and its text is not under a neighbour.
  void Polozenie(const QWidget& w, const QRect& obszarTekstu) {
    const QWidget* rodzic = w.parentWidget();
    if (!rodzic || w.isWindow())
      return;
    const QRect wnetrze = rodzic->rect();
    if (!wnetrze.contains(w.geometry()))
      Bledy.push_back({Nazwa(w), QString(), w.geometry().right() + 1, wnetrze.width(),
                       QStringLiteral("wystaje poza okno")});
    for (const QObject* o : rodzic->children()) {
      const auto* sasiad = qobject_cast<const QWidget*>(o);
      if (!sasiad || sasiad == &w || sasiad->isWindow() || sasiad->isHidden())
        continue;
      if (sasiad->geometry().intersects(obszarTekstu))
        Bledy.push_back({Nazwa(w), Nazwa(*sasiad), obszarTekstu.right() + 1,
                         sasiad->geometry().left(), QStringLiteral("tekst pod sąsiadem")});
    }
  }

  void Etykieta(const QLabel& l) {
    if (l.wordWrap() || l.text().isEmpty() || l.textFormat() == Qt::RichText)
      return;
    const QString tekst = BezSkrotu(l.text());
    const int potrzeba = SzerokoscTekstu(l.fontMetrics(), tekst);
    const QRect wnetrze = l.contentsRect();
    Sprawdz(l, tekst, potrzeba, wnetrze.width(), "etykieta");
    // The text starts at the alignment's side of the label.
    int x = wnetrze.left();
    if (l.alignment() & Qt::AlignRight)
      x = wnetrze.right() + 1 - potrzeba;
    else if (l.alignment() & Qt::AlignHCenter)
      x = wnetrze.left() + (wnetrze.width() - potrzeba) / 2;
    Polozenie(l, QRect(l.pos() + QPoint(x, wnetrze.top()), QSize(potrzeba, wnetrze.height())));
  }

  void Przycisk(const QAbstractButton& b) {
    const QString tekst = BezSkrotu(b.text());
    const QStyle* s = b.style();
    int potrzeba = SzerokoscTekstu(b.fontMetrics(), tekst);
    if (qobject_cast<const QPushButton*>(&b))
      potrzeba += 2 * s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b);
    else if (qobject_cast<const QCheckBox*>(&b))
      potrzeba += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &b) +
                  s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
    else if (qobject_cast<const QRadioButton*>(&b))
      potrzeba += s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) +
                  s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &b);
    if (!b.icon().isNull())
      potrzeba += b.iconSize().width() + 4;
    if (!tekst.isEmpty())
      Sprawdz(b, tekst, potrzeba, b.width(), "przycisk");
    Polozenie(b, b.geometry());
  }

  void Lista(const QComboBox& c) {
    QStyleOptionComboBox opcje;
    opcje.initFrom(&c);
    opcje.editable = c.isEditable();
    const int miejsce =
        c.style()
            ->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, &c)
            .width();
    // The chosen entry shows in the field; the others only in the opened list,
    // which a window may make wider than the field.
    const QAbstractItemView* widok = c.view();
    const int miejsceListy =
        std::max(miejsce, widok->minimumWidth() - 2 * widok->frameWidth() -
                              c.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int i = 0; i < c.count(); ++i)
      Sprawdz(c, c.itemText(i), SzerokoscTekstu(c.fontMetrics(), c.itemText(i)),
              i == c.currentIndex() ? miejsce : miejsceListy, "pozycja listy rozwijanej");
    Polozenie(c, c.geometry());
  }

  void Widok(const QAbstractItemView& v) {
    const QAbstractItemModel* m = v.model();
    Polozenie(v, v.geometry());
    if (!m)
      return;
    // A cell's text has a small margin on each side.
    const int margines =
        2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
    const auto szerokoscKolumny = [&](int k) {
      if (const auto* t = qobject_cast<const QTableView*>(&v))
        return t->columnWidth(k);
      if (const auto* d = qobject_cast<const QTreeView*>(&v))
        return d->columnWidth(k);
      return v.viewport()->width();
    };
    for (int k = 0; k < m->columnCount(); ++k) {
      if (const auto* t = qobject_cast<const QTableView*>(&v); t && t->isColumnHidden(k))
        continue;
      const int miejsce = szerokoscKolumny(k);
      for (int w = 0; w < m->rowCount(); ++w) {
        const QModelIndex i = m->index(w, k);
        const QString tekst = i.data(Qt::DisplayRole).toString();
        QFont f = v.font();
        if (const QVariant fv = i.data(Qt::FontRole); fv.isValid())
          f = fv.value<QFont>();
        Sprawdz(v, tekst, QFontMetrics(f).horizontalAdvance(tekst) + margines, miejsce,
                "komórka listy");
      }
      const QString naglowek = m->headerData(k, Qt::Horizontal).toString();
      const auto* t = qobject_cast<const QTableView*>(&v);
      if (t && t->horizontalHeader()->isVisible() && !naglowek.isEmpty())
        Sprawdz(v, naglowek,
                t->horizontalHeader()->fontMetrics().horizontalAdvance(naglowek) + margines,
                miejsce, "nagłówek kolumny");
    }
  }

  void Przejdz(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w))
      Etykieta(*l);
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
      Przycisk(*b);
    else if (const auto* c = qobject_cast<const QComboBox*>(&w))
      Lista(*c);
    else if (const auto* v = qobject_cast<const QAbstractItemView*>(&w))
      Widok(*v);
    else if (qobject_cast<const QLineEdit*>(&w))
      Polozenie(w, w.geometry());
    // The parts of a composite control (a combo's line edit, a view's
    // scroll bars) are its own business.
    if (qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractItemView*>(&w))
      return;
    for (const QObject* o : w.children())
      if (const auto* dziecko = qobject_cast<const QWidget*>(o);
          dziecko && !dziecko->isWindow() && !dziecko->isHidden())
        Przejdz(*dziecko);
  }
};

} // namespace

std::vector<TNiemieszczacySie> TekstyNieMieszczaceSie(const QWidget& okno) {
  TZbieracz z;
  z.Przejdz(okno);
  return z.Bledy;
}

std::string Opis(const std::vector<TNiemieszczacySie>& bledy) {
  std::string wynik;
  for (const TNiemieszczacySie& b : bledy)
    wynik += (b.Kontrolka + QStringLiteral(" (") + b.Powod + QStringLiteral("): „") + b.Tekst +
              QStringLiteral("” potrzebuje %1 px, ma %2\n").arg(b.Potrzeba).arg(b.Miejsce))
                 .toStdString();
  return wynik;
}

} // namespace testy_okien
