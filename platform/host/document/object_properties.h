#pragma once

class CKWDoc;
class QWidget;

// The controls of the general page.
inline constexpr int IDC_OBJECT_NAME = 40010;
inline constexpr int IDC_OBJECT_LAYER = 40011;
inline constexpr int IDC_OBJECT_LINE_TYPE = 40012;
inline constexpr int IDC_OBJECT_THICKNESS = 40013;
inline constexpr int IDC_OBJECT_COLOR = 40014;
inline constexpr int IDC_OBJECT_CHOOSE_COLOR = 40015;
inline constexpr int IDC_OBJECT_COLOR_BY_LAYER = 40016;
inline constexpr int IDC_OBJECT_LOCKED = 40017;

/// Shows the property sheet of the document's selected objects: a page of what all objects have, and, when they are
/// all of one class, the pages of their `PreparePropertyDlg`. Without a selection it asks for one.
void ShowObjectProperties(CKWDoc& document, QWidget* parent);
