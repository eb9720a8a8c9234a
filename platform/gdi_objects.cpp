/*
 * Loads menus, fonts and bitmaps through Win32 and releases them again. A loading or attaching
 * method first destroys the handle already held, so an object owns at most one at a time, and a
 * failed load leaves it null instead of keeping the old one.
 */
#include "platform/gdi_objects.h"

namespace tkr::win {

HINSTANCE ResourceModule() { return ::GetModuleHandleW(nullptr); }

bool CMenu::LoadMenu(UINT id) {
  DestroyMenu();
  m_hMenu = ::LoadMenuW(ResourceModule(), MAKEINTRESOURCEW(id));
  return m_hMenu != nullptr;
}

void CMenu::Attach(HMENU menu) {
  DestroyMenu();
  m_hMenu = menu;
}

HMENU CMenu::Detach() {
  // Ownership passes to the caller: with the member null, the destructor has nothing left to
  // destroy.
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

void CMenu::DestroyMenu() {
  if (m_hMenu != nullptr) ::DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
}

// LF_FACESIZE counts the terminator, so a face name longer than 31 characters is cut.
LOGFONTW CharacterFontDescription(LONG height, LONG weight, const wchar_t* faceName) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_CHARACTER_PRECIS;
  font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  ::lstrcpynW(font.lfFaceName, faceName, LF_FACESIZE);
  return font;
}

bool CFont::CreateFontIndirect(const LOGFONTW& font) {
  DeleteObject();
  m_hFont = ::CreateFontIndirectW(&font);
  return m_hFont != nullptr;
}

void CFont::DeleteObject() {
  if (m_hFont != nullptr) ::DeleteObject(m_hFont);
  m_hFont = nullptr;
}

bool CBitmap::LoadBitmap(UINT id) {
  DeleteObject();
  // Width and height 0 without LR_DEFAULTSIZE keep the size stored in the resource.
  m_hBitmap = static_cast<HBITMAP>(
      ::LoadImageW(ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  return m_hBitmap != nullptr;
}

void CBitmap::DeleteObject() {
  if (m_hBitmap != nullptr) ::DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
}

}  // namespace tkr::win
