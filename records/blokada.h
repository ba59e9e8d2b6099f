#pragma once
// One running program per data folder: a lock file taken at start-up and
// held until the program ends. A second start on the same folder is refused
// before it opens the database, and so is a restore of a backup into it
// from the command line.
//
// The lock file holds the holder's process id, the program's name and the
// host ("1234\nkosmotyp\nhost\n"), and the holder keeps an exclusive flock on
// it for as long as it runs: the system drops that lock when the process
// ends, however it ends. A lock nobody holds any more is taken over; a file
// that is no lock of ours (empty, junk, a dangling symbolic link) is replaced.
#include "wynik.h"

#include <QString>

#include <optional>
#include <utility>

namespace kartoteka {

// The environment variable (square brackets included) that names the folder
// for the lock file when set; otherwise the lock lies in the data folder.
inline constexpr char ZmiennaFolderuBlokady[] = "[PersonalFolder]";

// Folder of the lock file: the value of "[PersonalFolder]" when set and not
// empty, else the data folder.
QString FolderBlokady(const QString& katalogDanych);

// Path of the lock file for a data folder. In the data folder itself it is
// "kosmotyp.lock"; in a shared lock folder the name carries a digest of the
// data folder's path, so that programs on different data folders do not
// block each other.
QString PlikBlokady(const QString& katalogDanych, const QString& folderBlokady);

// A held lock; destroying it removes the file and lets go.
class TBlokada {
public:
  TBlokada(QString plik, int deskryptor) : Plik_(std::move(plik)), Deskryptor_(deskryptor) {}
  TBlokada(TBlokada&& inna) noexcept;
  TBlokada& operator=(TBlokada&& inna) noexcept;
  TBlokada(const TBlokada&) = delete;
  TBlokada& operator=(const TBlokada&) = delete;
  ~TBlokada();
  const QString& Plik() const { return Plik_; }

private:
  void Zwolnij();
  QString Plik_;
  int Deskryptor_ = -1;
};

// Who wrote a lock file, as read from it.
struct TWlascicielBlokady {
  long long Pid = 0;
  QString Komputer; // empty in files of old versions: this computer
};

// What lies at the lock's path and what is known of its holder.
struct TStanBlokady {
  enum class TRodzaj { Brak, Plik, Folder, Dowiazanie, Inny } Rodzaj = TRodzaj::Brak;
  std::optional<TWlascicielBlokady> Wlasciciel =
      std::nullopt; // none for an empty or unreadable text
  // The holder's flock: true held, false free, none when the file could not
  // be opened to try it.
  std::optional<bool> Trzymana = std::nullopt;
  bool Zapisywalny = false;    // opened for writing: can be taken over in place
  bool TenSamKomputer = true;  // the holder's host is this one
  bool ProcesIstnieje = false; // kill(pid, 0) did not say ESRCH
};

enum class TOcenaBlokady {
  Wolna,              // nothing there: create it
  Przejmij,           // no live holder: take the file over in place
  Usun,               // no live holder, or no lock at all: remove it, then create anew
  Dziala,             // a live program holds it
  DzialaGdzieIndziej, // held from another computer: cannot be checked from here
  NieJestBlokada,     // a folder or a special file: the user must move it away
  Nieczytelna,        // cannot be read (another user's): cannot tell, the user must
};

// The decision, without touching the file system.
TOcenaBlokady OcenBlokade(const TStanBlokady& stan);

// "1234\nkosmotyp\nhost\n" → the holder; none for anything else.
std::optional<TWlascicielBlokady> CzytajWlasciciela(const QByteArray& tresc);

// The Polish message for a lock that cannot be taken, naming the lock file
// and what to do. kodBledu: errno of a removal that failed (Usun), else 0.
kosmotyp::TBlad BladBlokady(TOcenaBlokady ocena, const TStanBlokady& stan,
                            const QString& katalogDanych, const QString& plikBlokady,
                            int kodBledu = 0);

// Takes the lock without waiting. Failure kinds: WUzyciu when another
// program runs on the folder, BladPliku when the lock cannot be written or
// something other than a lock file stands in its way.
kosmotyp::TWynik<TBlokada> ZablokujKatalog(const QString& katalogDanych);

} // namespace kartoteka
