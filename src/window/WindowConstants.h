#pragma once
// Numbers of the bill window itself: its smallest and largest size, the host's layout and
// help numbers for it, the pictures it shows, the mouse pointer it uses while loading, and
// where a floating editor waits while it is not in use.
namespace qv::window {

// Smallest window the bill can be laid out in (twips), and the largest the user may drag it
// to (pixels).
inline constexpr int kMinWidth = 8985;
inline constexpr int kMinHeight = 5600;
inline constexpr int kMaxTrackWidth = 1800;
inline constexpr int kMaxTrackHeight = 1600;

// The command buttons and check boxes stand in a column this wide at the window's right.
inline constexpr int kButtonColumnWidth = 1215;

// The kind of layout the host keeps for this window (SaveFormLayout).
inline constexpr int kLayoutKind = 4;
inline constexpr int kHelpContext = 921001;
inline constexpr const char* kHelpFile = "QvAskPrice.chm";

// Pictures by the host's resource number.
namespace picture {
inline constexpr long kNoAccess = 11517;  // the operator may not see or query the bill
inline constexpr long kVoidStamp = 1024;  // drawn right of the title on a void bill
inline constexpr long kDrawing = 2001;    // the window's drawing resource, given back on close
}  // namespace picture

// Mouse pointers.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

// A floating editor that is not in use waits here, off the screen.
inline constexpr int kParked = -32000;

}  // namespace qv::window
