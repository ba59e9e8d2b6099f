#!/usr/bin/env python3
"""Lists the places where the description texts speak to the reader in the
masculine (past tense, conditional, predicative adjectives and participles,
"sam", nouns for the reader) and counts them per kind.

Usage: scripts/formy-meskie.py [KATALOG_OPISOW] [--lista]
The count is what a reviewer looks at; --lista prints every hit with its file,
key and the words around it. Some kinds (emphatic "sam", "być" + adjective)
also catch neutral sentences: the list is for reading, not a verdict."""
import glob
import os
import re
import sys

ADWERBIA = (r"(?:(?:zbyt|bardzo|raczej|często|wtedy|także|też|naprawdę|wyjątkowo|niezwykle|nieco|"
            r"trochę|dość|szczególnie|bardziej|mniej|najbardziej|zwykle|zazwyczaj|chyba|nadal|"
            r"wciąż|jednak|jeszcze|już|od razu|po prostu|z natury|naturalnie|łatwo|tu|tam|"
            r"zarazem|jednocześnie|również|czasem|niekiedy|emocjonalnie|nadmiernie|źle)\s+)*")
# Forms of "to be" and its kin in the second person, which agree with the reader.
LACZNIK_TY = (r"(?:jesteś|bywasz|byłeś|będziesz|czujesz się|poczujesz się|wydajesz się|stajesz się|"
              r"staniesz się|pozostajesz|zostajesz|zostaniesz|okazujesz się|bądź|zostań|pozostań|"
              r"czuj się)")
# An infinitive of the same verbs after a second-person verb or "warto".
LACZNIK_BEZOKOLICZNIK = (r"(?:możesz|potrafisz|chcesz|lubisz|umiesz|musisz|wolisz|starasz się|"
                         r"warto|zamiast)\s+(?:\w+\s+)?(?:być|bywać|czuć się|poczuć się|stać się|"
                         r"zostać|pozostać|wydawać się)")
# Words that end like a masculine adjective or noun but are something else.
NIE_MESKIE = {"przy", "mi", "ci", "czy", "gdy", "by", "kiedy", "wszystkim", "tym", "nim", "nimi",
              "którym", "samym", "sobie", "ani", "kimś", "nikim", "czym", "w", "i", "tam", "tu",
              "mniej", "ludzi", "rzeczy", "dzięki", "dni", "chwili", "pracy", "jednym", "czymś",
              "ty", "każdym", "swoim", "innym", "drodze", "rodzinie", "miłości", "relacji",
              "sytuacji", "domu", "zgodzie", "stanie", "biegu", "tle", "gotowości", "sercu",
              "centrum", "ruchu", "roli", "pobliżu", "twoim", "Twoim", "czasem", "miejscem",
              "oknem", "źródłem", "źródłami", "narzędziem", "oparciem", "uczuciem", "przekonaniem",
              "małżeństwem", "zarówno", "kim", "którymi", "bliskim", "komuś", "ktoś", "obojętnym",
              "partnerem", "sobą", "jakby", "kimś", "żartem", "wyścigiem", "uściskiem", "jej", "dla", "o"}
PRZYMIOTNIK = r"(\w+(?:y|i|ym|im|em|ców|ów|ien|om)|gotów|rad|pełen|ciekaw|świadom)"

# Deliberate exceptions, as in tests/cli/test_teksty_opisow.cpp: about a thing, not the reader.
WYJATKI: list[str] = []

RODZAJE = [
    ("czas przeszły (-łeś)", re.compile(r"\b\w+łeś\b")),
    ("tryb przypuszczający (-łbyś, powinieneś)", re.compile(r"\b\w+łbyś\b|\bpowinieneś\b")),
    ("byś/żebyś/jakbyś + -ł", re.compile(r"\b\w*byś\b[^.,;:!?()–]{0,60}?\b\w+ł\b")),
    ("będziesz + -ł", re.compile(r"\bbędziesz\s+\w+ł\b")),
    ("jesteś/bywasz/czujesz się… + forma męska", re.compile(
        r"\b" + LACZNIK_TY + r"\s+" + ADWERBIA + r"(?:\w+\s+)?" + PRZYMIOTNIK + r"\b")),
    ("możesz być/warto być… + forma męska", re.compile(
        r"\b" + LACZNIK_BEZOKOLICZNIK + r"\s+" + ADWERBIA + PRZYMIOTNIK + r"\b")),
    ("sam, samego siebie, całym sobą", re.compile(
        r"\bsam\s+\w+(?:sz|esz|isz|ysz)\b|\b\w*byś\s+sam\b|\bsam\s+jesteś\b|\bsobie\s+sam\b|"
        r"\b(?:tobą|tobie|ciebie)\s+samym\b|\bsamego siebie\b|\bsamemu sobie\b|\bsamym sobą\b|"
        r"\bsobą samym\b|\bcałym sobą\b|\btakim, jakim\b", re.IGNORECASE)),
    ("bycia/cię jako… + forma męska", re.compile(
        r"\bbycia\s+\w+(?:ym|im)\b|\b(?:cię|ciebie)\s+(?:jako|za)\s+\w+ego\b", re.IGNORECASE)),
    ("zawód w rodzaju męskim (pracować jako…)", re.compile(
        r"\b(?:pracować|pracujesz|zostać|zostaniesz)\s+jako\s+\w+", re.IGNORECASE)),
]


def teksty(katalog):
    for plik in sorted(glob.glob(os.path.join(katalog, "*", "*.txt"))):
        klucz = ""
        with open(plik, encoding="utf-8") as f:
            for nr, wiersz in enumerate(f, 1):
                if wiersz.startswith("@"):
                    klucz = wiersz.split("#")[0][1:].strip()
                elif wiersz.strip() and not wiersz.startswith("#"):
                    yield os.path.relpath(plik, katalog), nr, klucz, wiersz.rstrip("\n")


def trafienia(katalog):
    for plik, nr, klucz, wiersz in teksty(katalog):
        for wyjatek in WYJATKI:
            wiersz = wiersz.replace(wyjatek, "")
        for nazwa, wzor in RODZAJE:
            for m in wzor.finditer(wiersz):
                if m.lastindex and m.group(m.lastindex).lower() in NIE_MESKIE:
                    continue
                yield nazwa, plik, nr, klucz, m.start(), m.group(0)


def main():
    argumenty = [a for a in sys.argv[1:] if not a.startswith("--")]
    katalog = argumenty[0] if argumenty else os.path.join(os.path.dirname(__file__), "..", "data",
                                                          "opisy")
    lista = "--lista" in sys.argv
    liczby = {nazwa: 0 for nazwa, _ in RODZAJE}
    for nazwa, plik, nr, klucz, _, tekst in trafienia(katalog):
        liczby[nazwa] += 1
        if lista:
            print(f"{plik}:{nr} [{klucz}] {nazwa}: {tekst}")
    for nazwa, n in liczby.items():
        print(f"{n:5d}  {nazwa}")
    print(f"{sum(liczby.values()):5d}  razem")


if __name__ == "__main__":
    main()
