// Extra chart options of "urodz" and "porown", one line each: OPCJA_WYKRESU(OpcjaXyz).
// No include guard: opcje_wykresu.cpp includes this list with its own OPCJA_WYKRESU.
OPCJA_WYKRESU(OpcjaDruk)
OPCJA_WYKRESU(OpcjaRysunki)
OPCJA_WYKRESU(OpcjaDaneInterpretacji)
OPCJA_WYKRESU(OpcjaInterpretacja)
OPCJA_WYKRESU(OpcjaKodowanie)
OPCJA_WYKRESU(OpcjaPdf)
OPCJA_WYKRESU(OpcjaInterpretacjaPdf)
