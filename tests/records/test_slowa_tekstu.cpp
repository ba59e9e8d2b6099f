// The words of a text, as the description checks and the help search read them.
#include "slowa_tekstu.h"

#include <gtest/gtest.h>

using kartoteka::Slowa;

TEST(Slowa, LiteryICyfryWMalychLiterach) {
  struct {
    QString tekst;
    QStringList slowa;
  } przypadki[] = {
      {QString(), {}},
      {QStringLiteral(" .,;— "), {}},
      {QStringLiteral("Słońce w Domu"), {"słońce", "w", "domu"}},
      {QStringLiteral("ŻÓŁĆ, gęślą jaźń!"), {"żółć", "gęślą", "jaźń"}},
      {QStringLiteral("„Dom 10”: 2 razy"), {"dom", "10", "2", "razy"}},
      {QStringLiteral("Księżyc-Mars"), {"księżyc", "mars"}},
      {QStringLiteral("koniec"), {"koniec"}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Slowa(p.tekst), p.slowa) << p.tekst.toStdString();
}
