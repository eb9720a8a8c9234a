// A plain top-level window at the screen origin in which controls are
// created, painted for real and read back pixel by pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tkr::test {

// Pixels of a screen area, addressed in the client coordinates of the window
// they were captured around (so the row above a control is y = -1).
class Pixels {
 public:
  Pixels(int left, int top, int width, int height, std::vector<COLORREF> data)
      : m_left(left), m_top(top), m_width(width), m_height(height), m_data(std::move(data)) {}

  COLORREF At(int x, int y) const;
  bool Contains(int x, int y) const;
  // How many pixels of the rectangle (right and bottom exclusive) have the colour.
  int Count(const RECT& area, COLORREF colour) const;
  // Writes the capture as a 24-bit BMP, for looking at a failure.
  void Save(const std::wstring& path) const;

 private:
  int m_left, m_top, m_width, m_height;
  std::vector<COLORREF> m_data;
};

testing::AssertionResult PixelIs(const Pixels& pixels, int x, int y, COLORREF expected);

class Canvas {
 public:
  explicit Canvas(COLORREF background);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HWND Window() const { return m_hwnd; }
  HWND AddControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                  const RECT& place, int id = 100);
  // Repaints the window and all its controls and handles what that queues.
  void Repaint() const;
  // The pixels of a control's client area with `margin` pixels around it.
  Pixels Capture(HWND control, int margin = 4) const;

 private:
  HWND m_hwnd = nullptr;
  HBRUSH m_background = nullptr;
};

void PumpMessages();

}  // namespace tkr::test
