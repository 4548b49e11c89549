#pragma once
// The SVG view of a form: a title bar with the caption, then the client area in twips (the
// SVG's user units are twips, so every coordinate reads as the form's), each visible control
// at its place with its text in z-order (parked editors, left edge negative, are not drawn),
// the grid with the cells its scroll position shows, the drawing recorded on each window on
// top, and open drop-down lists over everything. Every control's group carries
// data-name="lblField(3)" and its text elements data-for with the same name.
#include <string>

namespace qv::ui {

class Form;

struct FormSvgOptions {
    bool titleBar = true;  // draw the caption bar above the client area
    bool drawings = true;  // draw the recorded drawing of the form and its windows
    bool caret = true;     // mark the caret of the focused editor
};

std::string FormToSvg(const Form& form, const FormSvgOptions& options = {});
// Writes the SVG to a file; false when the file cannot be written.
bool WriteFormSvg(const Form& form, const std::string& path, const FormSvgOptions& options = {});

}  // namespace qv::ui
