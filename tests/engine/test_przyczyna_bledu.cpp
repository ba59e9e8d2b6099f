// Polish reasons of failed system calls, from the error number or the text.
#include "przyczyna_bledu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kosmotyp {
namespace {

TEST(PrzyczynaBledu, CommonErrorsArePolishFromTheNumberAndFromTheSystemsText) {
  struct TPrzypadek {
    int Kod;
    const char* Polski;
  };
  const TPrzypadek przypadki[] = {
      {ENOENT, "nie ma takiego pliku ani folderu"},
      {EACCES, "brak uprawnień"},
      {ENOSPC, "brak miejsca na dysku"},
      {ENAMETOOLONG, "za długa nazwa pliku"},
      {EROFS, "dysk jest tylko do odczytu"},
      {EISDIR, "to jest folder, a nie plik"},
      {ENOTDIR, "część ścieżki nie jest folderem"},
      {EEXIST, "plik już istnieje"},
      {EPIPE, "odbiorca danych zakończył pracę"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(PrzyczynaBledu(p.Kod), p.Polski) << p.Kod;
    // As strerror says it, and as a library repeats it with a full stop.
    EXPECT_EQ(PrzyczynaBledu(std::string_view(std::strerror(p.Kod))), p.Polski) << p.Kod;
    EXPECT_EQ(PrzyczynaBledu(std::string(std::strerror(p.Kod)) + "."), p.Polski) << p.Kod;
  }
}

TEST(PrzyczynaBledu, AnyOtherErrorKeepsTheSystemsTextInParentheses) {
  EXPECT_EQ(PrzyczynaBledu(ECONNREFUSED),
            "błąd systemu (" + std::string(std::strerror(ECONNREFUSED)) + ")");
  EXPECT_EQ(PrzyczynaBledu(std::string_view("Device not configured for PDF")),
            "błąd systemu (Device not configured for PDF)");
  EXPECT_EQ(PrzyczynaBledu(std::string_view("Unknown error")), "nieznany błąd systemu");
  EXPECT_EQ(PrzyczynaBledu(std::string_view("")), "nieznany błąd systemu");
}

} // namespace
} // namespace kosmotyp
