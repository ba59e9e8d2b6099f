#pragma once
// The one shape of a result across the program's libraries: a value, or a
// failure with a typed kind (so a caller can decide what to do without
// reading text), the field it concerns where there is one, and a Polish
// sentence (UTF-8) fit to show the user as it is. Words that belong to a
// dialog ("lub wciśnij Esc") are added by the window, never here.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace kosmotyp {

enum class TRodzajBledu {
  BledneDane,         // input outside its form or range; Pole names the field
  BrakDomow,          // beyond the polar circles the house system has no cusps
  NieZnaleziono,      // the row or file asked for does not exist
  Duplikat,           // a unique name or key is already taken
  WUzyciu,            // the row is referenced by others and cannot go
  BazaZajeta,         // another program holds the database lock
  BazaTylkoDoOdczytu, // the database or its folder cannot be written
  BazaObca,           // not this program's database, or of an unknown version
  BladBazy,           // any other failure of the database engine
  BladPliku,          // a file could not be read or written
  Anulowano,          // the user cancelled a question the operation had to ask
};

struct TBlad {
  TRodzajBledu Rodzaj = TRodzajBledu::BledneDane;
  std::string Komunikat; // Polish, UTF-8
  std::string Pole;      // the field concerned, or empty
  friend bool operator==(const TBlad&, const TBlad&) = default;
};

inline TBlad Blad(TRodzajBledu rodzaj, std::string komunikat, std::string pole = {}) {
  return TBlad{rodzaj, std::move(komunikat), std::move(pole)};
}

template <class T> class [[nodiscard]] TWynik {
public:
  TWynik(T wartosc) : wartosc_(std::move(wartosc)) {}
  TWynik(TBlad blad) : blad_(std::move(blad)) {}

  bool Ok() const { return wartosc_.has_value(); }
  explicit operator bool() const { return Ok(); }

  const T& Wartosc() const& {
    assert(Ok());
    return *wartosc_;
  }
  T& Wartosc() & {
    assert(Ok());
    return *wartosc_;
  }
  T&& Wartosc() && {
    assert(Ok());
    return std::move(*wartosc_);
  }
  const T& operator*() const& { return Wartosc(); }
  T& operator*() & { return Wartosc(); }
  T&& operator*() && { return std::move(*this).Wartosc(); }
  const T* operator->() const { return &Wartosc(); }
  T* operator->() { return &Wartosc(); }

  // Meaningful only when !Ok().
  const TBlad& Blad() const {
    assert(!Ok());
    return blad_;
  }

private:
  std::optional<T> wartosc_;
  TBlad blad_;
};

// An operation that yields nothing but success or a failure.
template <> class [[nodiscard]] TWynik<void> {
public:
  TWynik() = default;
  TWynik(TBlad blad) : blad_(std::move(blad)) {}

  bool Ok() const { return !blad_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const TBlad& Blad() const {
    assert(!Ok());
    return *blad_;
  }

private:
  std::optional<TBlad> blad_;
};

using TStatus = TWynik<void>;

} // namespace kosmotyp
