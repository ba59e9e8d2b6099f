#pragma once
// The choices the analysis of the whole chart leaves to the astrologer, with
// the defaults the program uses.
namespace wykres {

struct TUstawieniaCalosci {
  // Scorpio, Aquarius and Pisces ruled by Pluto, Uranus and Neptune (the
  // modern rulers) instead of Mars, Saturn and Jupiter.
  bool WladcyNowoczesni = false;
  // The Ascendant, the Midheaven and the north node take part in the aspect
  // patterns beside Sun … Pluto.
  bool OsieIWezelWUkladach = false;
  // A planet is angular within this many degrees of the Ascendant, the IC,
  // the Descendant or the Midheaven, on either side.
  double OrbKatowy = 8.0;
  friend bool operator==(const TUstawieniaCalosci&, const TUstawieniaCalosci&) = default;
};

} // namespace wykres
