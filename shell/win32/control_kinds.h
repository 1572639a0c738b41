#pragma once
// The window of each kind of control, made by MakeControlWindow.
#include <memory>

#include "shell/win32/control_window.h"

namespace vc::ui {
class ComboBox;
class EditBox;
class FlatButton;
class HtmlLabel;
class Image;
class ListBox;
class PageControl;
class Panel;
class TabSheet;
class DataGridControl;
class RichEditWithLinks;
class Splitter;
class QrPictureBox;
class MarkedText;
}  // namespace vc::ui

namespace vc::win {

std::unique_ptr<ControlWindow> MakePanelWindow(Win32WindowSystem& system, ui::Panel& panel);
std::unique_ptr<ControlWindow> MakeFlatButtonWindow(Win32WindowSystem& system,
                                                    ui::FlatButton& button);
std::unique_ptr<ControlWindow> MakeHtmlLabelWindow(Win32WindowSystem& system,
                                                   ui::HtmlLabel& label);
std::unique_ptr<ControlWindow> MakeComboBoxWindow(Win32WindowSystem& system, ui::ComboBox& list);
std::unique_ptr<ControlWindow> MakeListBoxWindow(Win32WindowSystem& system, ui::ListBox& list);
std::unique_ptr<ControlWindow> MakeEditBoxWindow(Win32WindowSystem& system, ui::EditBox& edit);
std::unique_ptr<ControlWindow> MakePageControlWindow(Win32WindowSystem& system,
                                                     ui::PageControl& pages);
std::unique_ptr<ControlWindow> MakeTabSheetWindow(Win32WindowSystem& system, ui::TabSheet& sheet);
std::unique_ptr<ControlWindow> MakeImageWindow(Win32WindowSystem& system, ui::Image& image);
std::unique_ptr<ControlWindow> MakeDataGridWindow(Win32WindowSystem& system,
                                                  ui::DataGridControl& grid);
std::unique_ptr<ControlWindow> MakeRichEditWindow(Win32WindowSystem& system,
                                                  ui::RichEditWithLinks& edit);
std::unique_ptr<ControlWindow> MakeSplitterWindow(Win32WindowSystem& system, ui::Splitter& splitter);
std::unique_ptr<ControlWindow> MakeQrPictureWindow(Win32WindowSystem& system,
                                                   ui::QrPictureBox& picture);
std::unique_ptr<ControlWindow> MakeMarkedTextWindow(Win32WindowSystem& system, ui::MarkedText& text);
// Any other control: a plain container that paints its colour.
std::unique_ptr<ControlWindow> MakePlainWindow(Win32WindowSystem& system, ui::Control& control);

}  // namespace vc::win
