// The source the test and benchmark programs' precompiled header is built
// with; they all reuse it (cmake/KosmotypNaglowki.cmake).
