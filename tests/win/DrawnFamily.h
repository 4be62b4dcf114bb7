// The family of the font file a DC really draws with. The face a font asks
// for names it only when the system has that face: Windows and Wine stand in
// for a missing one with another, of other metrics and glyphs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dc.h"
#include "platform/GdiObjects.h"

inline std::string DrawnFamily(HDC dc) {
  const UINT size = ::GetOutlineTextMetricsA(dc, 0, nullptr);
  if (size == 0) return "(no outline font)";
  std::vector<char> buffer(size);
  auto* metrics = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
  if (::GetOutlineTextMetricsA(dc, size, metrics) == 0) return "(no outline font)";
  // The string members hold offsets from the structure's start.
  return buffer.data() + reinterpret_cast<std::uintptr_t>(metrics->otmpFamilyName);
}

// The family drawn for a face asked for by name, in a screen-compatible DC.
inline std::string DrawnFamily(const char* face, BYTE charset = DEFAULT_CHARSET) {
  LOGFONTA wanted{};
  wanted.lfHeight = -13;
  wanted.lfCharSet = charset;
  lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
  CFont font;
  CDC dc;
  if (!font.CreateFontIndirect(wanted) || !dc.CreateCompatibleDC(nullptr)) return "(no font)";
  const ScopedSelect selected(dc, font.GetSafeHandle());
  return DrawnFamily(dc);
}
