#include "obraz_jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace powloka {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// jump back to DekodujJpeg.
struct TBledyJpeg {
  jpeg_error_mgr Mgr;
  std::jmp_buf Powrot;
  char Tekst[JMSG_LENGTH_MAX];
};

[[noreturn]] void PrzerwijDekodowanie(j_common_ptr info) {
  auto* bledy = reinterpret_cast<TBledyJpeg*>(info->err);
  (*info->err->format_message)(info, bledy->Tekst);
  std::longjmp(bledy->Powrot, 1);
}

void PomijajOstrzezenia(j_common_ptr, int) {}

// Fills obraz; false (with the library's text) on a fatal error. Kept free of
// objects with destructors, since longjmp skips them.
bool Dekoduj(const QByteArray& dane, QImage& obraz, char* tekstBledu) {
  jpeg_decompress_struct info;
  TBledyJpeg bledy;
  info.err = jpeg_std_error(&bledy.Mgr);
  bledy.Mgr.error_exit = PrzerwijDekodowanie;
  bledy.Mgr.emit_message = PomijajOstrzezenia;
  bledy.Tekst[0] = '\0';
  if (setjmp(bledy.Powrot)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(tekstBledu, JMSG_LENGTH_MAX, "%s", bledy.Tekst);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(dane.constData()),
               static_cast<unsigned long>(dane.size()));
  jpeg_read_header(&info, TRUE);
  // Straight into the layout the screen paints from (0xffRRGGBB words), so
  // the picture is not converted again before it is scaled and shown.
  info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&info);
  obraz = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
  while (info.output_scanline < info.output_height) {
    JSAMPROW wiersz = obraz.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &wiersz, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

} // namespace

kosmotyp::TWynik<QImage> DekodujJpeg(const QByteArray& dane) {
  if (dane.isEmpty())
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku, "Obraz JPEG jest pusty.");
  QImage obraz;
  char tekst[JMSG_LENGTH_MAX];
  if (!Dekoduj(dane, obraz, tekst))
    return kosmotyp::Blad(kosmotyp::TRodzajBledu::BladPliku,
                          std::string("Obraz JPEG jest uszkodzony (") + tekst + ").");
  return obraz;
}

} // namespace powloka
