// Owners of menus, fonts and bitmaps: each object releases what it holds when
// it is destroyed, unless the handle was detached first.
#pragma once

#include <windows.h>

namespace tkr::win {

// The module whose resources the program uses (the executable; in tests the
// test executable, which links the same resource script).
HINSTANCE ResourceModule();

class CMenu {
 public:
  CMenu() = default;
  ~CMenu() { DestroyMenu(); }
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  bool LoadMenu(UINT id);
  void Attach(HMENU menu);
  HMENU Detach();
  void DestroyMenu();
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }

  HMENU GetSubMenu(int position) const { return ::GetSubMenu(m_hMenu, position); }

  HMENU m_hMenu = nullptr;
};

// A font description with character output and clip precision, default
// character set and quality, and every other field 0: the kind of font all
// of the program's own fonts are.
LOGFONTW CharacterFontDescription(LONG height, LONG weight, const wchar_t* faceName);

class CFont {
 public:
  CFont() = default;
  ~CFont() { DeleteObject(); }
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  bool CreateFontIndirect(const LOGFONTW& font);
  void DeleteObject();
  HFONT GetSafeHandle() const { return m_hFont; }
  operator HFONT() const { return m_hFont; }

  HFONT m_hFont = nullptr;
};

class CBitmap {
 public:
  CBitmap() = default;
  ~CBitmap() { DeleteObject(); }
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  bool LoadBitmap(UINT id);
  void DeleteObject();
  HBITMAP GetSafeHandle() const { return m_hBitmap; }
  operator HBITMAP() const { return m_hBitmap; }

  HBITMAP m_hBitmap = nullptr;
};

}  // namespace tkr::win
