#include "platform/GdiObjects.h"

#include "platform/WinApp.h"

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept {
  if (this != &other) {
    DeleteObject();
    m_hObject = std::exchange(other.m_hObject, nullptr);
  }
  return *this;
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  DeleteObject();
  m_hObject = object;
  return object != nullptr;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return ::DeleteObject(std::exchange(m_hObject, nullptr));
}

BOOL CBitmap::LoadBitmap(UINT id) {
  return Attach(::LoadBitmapA(AppInstance(), MAKEINTRESOURCEA(id)));
}

BOOL CBitmap::CreateCompatibleBitmap(HDC dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

int CBitmap::GetBitmap(BITMAP* info) const {
  return m_hObject ? ::GetObjectA(m_hObject, sizeof(BITMAP), info) : 0;
}

BOOL CFont::CreateFontIndirect(const LOGFONTA& font) { return Attach(::CreateFontIndirectA(&font)); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  return Attach(::CreatePen(style, width, color));
}

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
