#pragma once
// The help window of one book: contents, index and full-text search beside
// the page being read.
#include "ksiazki_pomocy.h"

#include <QMainWindow>
#include <QTextBrowser>

#include <functional>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace powloka {

// Reads the book's pages and pictures out of the compiled help. A link to a
// page of the book opens here; only web and mail links go to the desktop.
class TPrzegladarkaPomocy : public QTextBrowser {
  Q_OBJECT
public:
  TPrzegladarkaPomocy(QHelpEngine*& silnik, QWidget* rodzic);
  QVariant loadResource(int rodzaj, const QUrl& adres) override;

  // Opens a web or mail address on the desktop; false when nothing can
  // (no browser installed). Tests put their own here.
  std::function<bool(const QUrl&)> OtworzNaPulpicie;
  // The files of the other books (their pages, pictures and stylesheet): a
  // link to a page of another book opens here too. Unset: such a link is
  // handed on (OdnosnikDoInnejKsiazki).
  std::function<QByteArray(const QUrl&)> InnaKsiazka;

signals:
  // A link to a page of another help book: that book's window opens it.
  void OdnosnikDoInnejKsiazki(const QUrl& adres);

private:
  // Says so when the desktop could not open an address.
  void NieOtwarto(const QUrl& adres);

  QHelpEngine*& Silnik_;
};

class TFormPomoc : public QMainWindow {
  Q_OBJECT
public:
  // zrodlo: the folder of the compiled book; kopia: a writable folder for
  // the working copy with its search index.
  TFormPomoc(TKsiazka ksiazka, QString zrodlo, QString kopia, QWidget* rodzic = nullptr);

  // Opens the book at the given page, the contents, index and search panel
  // beside it. Failures are shown to the user and returned.
  kosmotyp::TStatus Otworz(const QString& strona = QStringLiteral("index.html"));
  // The page before or after the one shown, in the order of the contents.
  void PoprzedniaStrona();
  void NastepnaStrona();

  // Starts a full-text search as the search panel does.
  void Szukaj(const QString& tekst);
  // The address of the page shown.
  QUrl Strona() const { return Przegladarka->source(); }
  // A file of this book (a page, a picture), the book made ready first;
  // empty when there is no such file or the book cannot be read.
  QByteArray DaneKsiazki(const QUrl& adres);
  QHelpEngine* Silnik() const { return Silnik_; }

  QTabWidget* PanelNawigacji;
  TPrzegladarkaPomocy* Przegladarka;
  QLineEdit* PoleIndeksu;
  QLineEdit* PoleSzukaj;
  QPushButton* ButtonSzukaj;
  QListWidget* ListaWynikow;
  QPushButton* ButtonWstecz;
  QPushButton* ButtonPoprzednia;
  QPushButton* ButtonNastepna;

signals:
  void WynikiWyszukiwania(int liczba);
  // A link asks for a page of another book (the program opens its window there).
  void OtworzInnaKsiazke(powloka::TKsiazka ksiazka, const QString& strona);

private:
  kosmotyp::TStatus Przygotuj();
  void PokazStrone(const QUrl& adres);
  void OdswiezPrzyciski(const QUrl& strona);
  void SzukajDalej();
  void PokazWyniki(int liczba);

  const TOpisKsiazki& Opis_;
  QString Zrodlo_;
  QString Kopia_;
  QHelpEngine* Silnik_ = nullptr;
  QString Przestrzen_;
  bool IndeksGotowy_ = false;
  // Every page of the contents in reading order (filled once the contents are read).
  QList<QUrl> Kolejnosc_;
  // The queries of the search under way not yet run: the next one runs when
  // the one before found nothing.
  QStringList Zapytania_;
};

} // namespace powloka
