#pragma once
// Qt's runtime folder for a call of the command-line tool. Without
// XDG_RUNTIME_DIR Qt makes "$TMPDIR/runtime-USER" and leaves it there; the
// tool gives it a private folder of its own instead and removes it when the
// call ends, also on SIGINT, SIGTERM, SIGHUP and SIGQUIT.
namespace wiersz_polecen {

class TFolderUruchomieniowy {
public:
  // Made (and XDG_RUNTIME_DIR set) only when the variable is unset or empty.
  TFolderUruchomieniowy();
  ~TFolderUruchomieniowy();
  TFolderUruchomieniowy(const TFolderUruchomieniowy&) = delete;
  TFolderUruchomieniowy& operator=(const TFolderUruchomieniowy&) = delete;
};

} // namespace wiersz_polecen
