#pragma once
// What a window draws on top of its controls, recorded instead of rasterised: lines, frames,
// filled rectangles, drop-button faces and pictures by number, in twips relative to the
// window's client area, each clipped to the rectangle in force when it was drawn. Tests read
// the records; the SVG view draws them.
#include <optional>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace qv::ui {

enum class DrawKind { Line, Frame, Fill, DropButton, Picture };
const char* DrawKindName(DrawKind kind);

struct DrawRecord {
    DrawKind kind = DrawKind::Line;
    // Line: its two ends (already cut to the clip). Rectangles: left, top, right, bottom.
    // Picture: its place, and its far corner when the size was given (else equal to the place).
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Color color = 0;
    int penWidth = 1;     // pixels
    int picture = 0;      // picture number
    bool invert = false;  // drawn with an inverting pen: drawing it again erases it
    Rect clip;  // the clip in force; frames, buttons and pictures are cut by it when shown

    bool operator==(const DrawRecord&) const = default;
};

// Cuts a line to a closed rectangle; false when nothing of it lies inside.
bool ClipLine(int& x1, int& y1, int& x2, int& y2, const Rect& clip);

// The drawing a window shows over its own face.
class Drawing {
  public:
    const std::vector<DrawRecord>& Records() const { return records_; }
    // The records added since the latest paint began.
    std::vector<DrawRecord> LastPaint() const;
    int PaintCount() const { return paints_; }
    const Rect& LastUpdate() const { return lastUpdate_; }

    void Clear();
    // A paint of `update` begins: what lies wholly inside it is drawn again by the paint.
    void BeginPaint(const Rect& update);
    void Add(const DrawRecord& r) { records_.push_back(r); }
    // Inverting pen: an identical inverted record is erased instead of drawn twice.
    void Toggle(const DrawRecord& r);

  private:
    std::vector<DrawRecord> records_;
    std::size_t lastPaintStart_ = 0;
    int paints_ = 0;
    Rect lastUpdate_;
};

// Drawing calls of a paint (clipped to the update rectangle) or of a drawing outside a paint
// (clipped to the client area). An extra clip narrows the surface's own.
class PaintSurface {
  public:
    PaintSurface(Drawing& drawing, const Rect& clip) : drawing_(&drawing), clip_(clip) {}

    const Rect& Clip() const { return clip_; }

    bool Line(int x1, int y1, int x2, int y2, Color color, int penWidth = 1,
              std::optional<Rect> clip = std::nullopt);
    bool InvertLine(int x1, int y1, int x2, int y2, int penWidth = 1,
                    std::optional<Rect> clip = std::nullopt);
    bool Frame(int x1, int y1, int x2, int y2, Color color,
               std::optional<Rect> clip = std::nullopt);
    bool Fill(int x1, int y1, int x2, int y2, Color color, std::optional<Rect> clip = std::nullopt);
    bool DropButton(int x1, int y1, int x2, int y2, std::optional<Rect> clip = std::nullopt);
    bool Picture(int number, int x, int y, int width = 0, int height = 0,
                 std::optional<Rect> clip = std::nullopt);

  private:
    Rect Effective(const std::optional<Rect>& clip) const;
    bool LineRecord(DrawRecord r, const Rect& clip, bool toggle);

    Drawing* drawing_;
    Rect clip_;
};

}  // namespace qv::ui
