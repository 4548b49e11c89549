/*
 * Writes a PDF with cairo and pango into a temporary file beside the target. The target path
 * receives the file only through the rename in Commit. The constructor creates the temporary file
 * and the drawing objects. BeginPage, Layout, Draw and Line then draw, Finish closes cairo and
 * flushes, syncs and closes the file, and Commit renames it. Each failure path calls Discard,
 * which releases cairo and unlinks the temporary file, or the target if already committed. The
 * destructor discards any document not committed.
 */
#include "host/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <utf8.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

namespace qv::host {

namespace {

std::string SystemText(int error) {
    return std::strerror(error);
}

// Writes cairo's output to the temporary file and remembers the first failure.
struct FileSink {
    std::FILE* file = nullptr;
    int error = 0;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<FileSink*>(closure);
    // After the first failure every later write fails at once, so the error kept is the one from
    // that first failure.
    if (sink->error != 0) return CAIRO_STATUS_WRITE_ERROR;
    if (std::fwrite(data, 1, length, sink->file) != length) {
        // fwrite may fail without setting errno, in which case EIO is kept so the error stays
        // nonzero.
        sink->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// The counter is shared by every document in the process and gives each temporary name its own
// number.
int tempCounter = 0;

double FromPango(int units) {
    // Pango measures in units of 1/PANGO_SCALE. For example, 10240 units is 10 points when
    // PANGO_SCALE is 1024.
    return static_cast<double>(units) / PANGO_SCALE;
}

}  // namespace

std::string PrintableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Invalid UTF-8 sequences are replaced by the library's replacement character.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    // A NUL is valid UTF-8 but ends a C string: pango would drop the rest.
    std::string safe;
    safe.reserve(out.size());
    for (char ch : out) {
        if (ch == '\0')
            safe += "\xEF\xBF\xBD";
        else
            safe += ch;
    }
    return safe;
}

struct PdfDocument::Cairo {
    FileSink sink;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* pango = nullptr;

    // Releases drawing objects; the surface writes its end into the sink as it goes.
    // Returns the first drawing or writing failure cairo saw.
    cairo_status_t Close() {
        cairo_status_t status = CAIRO_STATUS_SUCCESS;
        if (pango) g_object_unref(pango);
        pango = nullptr;
        if (cr) {
            // The drawing context's status is taken before it is destroyed. The surface's status
            // counts only if drawing succeeded, so the earliest failure is the one returned.
            status = cairo_status(cr);
            cairo_destroy(cr);
        }
        cr = nullptr;
        if (surface) {
            // Finishing writes the end of the PDF through WriteToSink, so sink.error can change
            // here.
            cairo_surface_finish(surface);
            if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
            cairo_surface_destroy(surface);
        }
        surface = nullptr;
        return status;
    }
    ~Cairo() {
        Close();
        // The file is closed here only if Finish or Discard has not already closed it and cleared
        // the pointer.
        if (sink.file) std::fclose(sink.file);
    }
};

PdfDocument::PdfDocument(std::string path) : path_(std::move(path)), cairo_(new Cairo) {
    // A fresh name beside the file, created with the permissions a new file gets.
    int fd = -1;
    // O_EXCL makes an existing name fail with EEXIST, which moves on to the next attempt number.
    // Any other error, or EEXIST on attempt 100, throws.
    for (int attempt = 0; fd < 0; ++attempt) {
        tempPath_ = path_ + ".tmp" + std::to_string(::getpid()) + "-" +
                    std::to_string(++tempCounter) + "-" + std::to_string(attempt);
        fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) {
            const int error = errno;
            // No file was created under this name, so it is cleared to leave nothing to unlink.
            tempPath_.clear();
            throw PrintError("无法在 " + path_ + " 旁建立临时文件：" + SystemText(error));
        }
    }
    // Once wrapped, the descriptor belongs to the FILE and is closed with it.
    cairo_->sink.file = ::fdopen(fd, "wb");
    if (!cairo_->sink.file) {
        const int error = errno;
        ::close(fd);
        ::unlink(tempPath_.c_str());
        throw PrintError("无法写入临时文件 " + tempPath_ + "：" + SystemText(error));
    }

    Cairo& c = *cairo_;
    c.surface = cairo_pdf_surface_create_for_stream(WriteToSink, &c.sink, kA4Short, kA4Long);
    c.cr = cairo_create(c.surface);
    c.pango = pango_cairo_create_context(c.cr);
    // Points are points: the layout's units are the page's.
    pango_cairo_context_set_resolution(c.pango, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, measured extents do not depend on grid fitting.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(c.pango, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(c.pango, pango_language_from_string(kLanguage));
    // Only the surface's status is checked. Discard then closes cairo and unlinks the temporary
    // file.
    if (cairo_surface_status(c.surface) != CAIRO_STATUS_SUCCESS) {
        Discard();
        throw PrintError("无法建立 PDF 文件 " + path_);
    }
}

PdfDocument::~PdfDocument() {
    // A document dropped without Commit loses its temporary file.
    if (!committed_) Discard();
}

void PdfDocument::SetTitle(const std::string& title) {
    cairo_pdf_surface_set_metadata(cairo_->surface, CAIRO_PDF_METADATA_TITLE,
                                   PrintableText(title).c_str());
    cairo_pdf_surface_set_metadata(cairo_->surface, CAIRO_PDF_METADATA_CREATOR, "QvAskPrice");
}

void PdfDocument::BeginPage(double width, double height) {
    // cairo_show_page ends the previous page (the first call has none), and the new size applies
    // to the page now starting.
    if (pages_ > 0) cairo_show_page(cairo_->cr);
    cairo_pdf_surface_set_size(cairo_->surface, width, height);
    ++pages_;
}

TextBlock PdfDocument::Layout(const std::string& text, double width, const TextStyle& style) {
    PangoLayout* layout = pango_layout_new(cairo_->pango);
    TextBlock block;
    // The layout is owned through a shared_ptr with g_object_unref as deleter, so copies of the
    // block keep it alive after Layout returns.
    block.layout_ = std::shared_ptr<void>(layout, g_object_unref);

    const std::string safe = PrintableText(text);
    pango_layout_set_text(layout, safe.c_str(), static_cast<int>(safe.size()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFontFamily);
    pango_font_description_set_size(font, static_cast<int>(style.dblSize * PANGO_SCALE));
    pango_font_description_set_weight(font,
                                      style.blnBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // With a width of 0 or less, lines are not wrapped.
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, style.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                       : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
    // The colour travels with the block as an attribute of the whole text.
    const auto gray = static_cast<guint16>(style.dblGray * 65535);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_foreground_new(gray, gray, gray));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    block.width_ = FromPango(logical.width);
    block.height_ = FromPango(logical.height);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    // Each line's vertical range is stored in layout coordinates so Draw can pick the lines inside
    // a window. A layout has at least one line, so the loop runs even for empty text.
    do {
        int top = 0, bottom = 0;
        pango_layout_iter_get_line_yrange(it, &top, &bottom);
        block.lines_.push_back({FromPango(top), FromPango(bottom)});
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return block;
}

void PdfDocument::Draw(const TextBlock& block, double x, double y) {
    // Drawing the whole block uses the window from 0 to infinity.
    Draw(block, x, y, 0, std::numeric_limits<double>::infinity());
}

void PdfDocument::Draw(const TextBlock& block, double x, double y, double fromY, double toY) {
    auto* layout = static_cast<PangoLayout*>(block.layout_.get());
    if (!layout) return;
    cairo_t* cr = cairo_->cr;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    std::size_t i = 0;
    do {
        const TextBlock::Line& span = block.lines_[i++];
        if (span.dblTop < fromY || span.dblBottom > toY) continue;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        const double baseline = FromPango(pango_layout_iter_get_baseline(it));
        // The line's extents give the x offset that alignment adds, and y is the baseline, where
        // pango_cairo_show_layout_line draws from.
        cairo_move_to(cr, x + FromPango(logical.x), y + baseline - fromY);
        pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(it));
    } while (pango_layout_iter_next_line(it) && i < block.lines_.size());
    pango_layout_iter_free(it);
}

void PdfDocument::Line(double x1, double y1, double x2, double y2, double width) {
    cairo_t* cr = cairo_->cr;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void PdfDocument::Finish() {
    if (finished_) return;
    Cairo& c = *cairo_;
    // A document with no pages still gets one blank A4 page.
    if (pages_ == 0) BeginPage(kA4Short, kA4Long);
    // Close finishes the surface, so the last output reaches the sink before its error is read.
    const cairo_status_t drawn = c.Close();
    finished_ = true;
    std::string failure;
    // The sink's errno is reported first, then cairo's status, then flush, sync and close
    // failures; only the first failure is kept.
    if (c.sink.error != 0)
        failure = SystemText(c.sink.error);
    else if (drawn != CAIRO_STATUS_SUCCESS)
        failure = cairo_status_to_string(drawn);
    if (std::fflush(c.sink.file) != 0 && failure.empty()) failure = SystemText(errno);
    // fsync puts the data on disk before Commit renames the file into place.
    if (::fsync(::fileno(c.sink.file)) != 0 && failure.empty()) failure = SystemText(errno);
    if (std::fclose(c.sink.file) != 0 && failure.empty()) failure = SystemText(errno);
    c.sink.file = nullptr;
    if (!failure.empty()) {
        Discard();
        throw PrintError("PDF 文件 " + path_ + " 未能写完：" + failure);
    }
}

void PdfDocument::Commit() {
    if (!finished_) Finish();
    // The temporary file sits in the target's directory, so rename replaces the target in one
    // step.
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        Discard();
        throw PrintError("无法把打印结果写为 " + path_ + "：" + SystemText(error));
    }
    committed_ = true;
}

void PdfDocument::Discard() {
    cairo_->Close();
    if (cairo_->sink.file) {
        std::fclose(cairo_->sink.file);
        cairo_->sink.file = nullptr;
    }
    finished_ = true;
    // After a commit only the target exists, so Discard removes the target itself.
    if (committed_) {
        ::unlink(path_.c_str());
        committed_ = false;
    } else if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
    }
    // Clearing tempPath_ leaves nothing for a second Discard to remove.
    tempPath_.clear();
}

}  // namespace qv::host
