// Draws every icon of the interface with QPainter, so the artwork is ours
// and can be regenerated at any size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
// These are the palette shared by the icons. kDim serves the disabled and non-highlighted
// variants, kAccent the highlighted ones, and kTeal the checked states and the logo.
const QColor kText(0xDC, 0xDC, 0xDC);
const QColor kAccent(0x43, 0x9c, 0xf3);
const QColor kTeal(0x00, 0xBB, 0x9E);
const QColor kDim(0x6a, 0x6a, 0x6a);

using Draw = std::function<void(QPainter&, double s)>;

// The canvas starts fully transparent. draw receives the shorter side as s, and each shape is laid
// out in fractions of s. end() completes the painting before the save. The target folder is
// created first, and the result is the save's success.
bool render(const QString& path, int w, int h, const Draw& draw,
            const QColor& fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qMin(w, h));
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path);
}

// Round caps and joins keep thick strokes from showing square ends at small sizes.
QPen pen(const QColor& c, double width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The tab rises along a short slant from 0.40 to 0.48. The stroke width of 7% of s is about 3.4 px
// at the default 48 px.
void folder(QPainter& p, double s, const QColor& c) {
    p.setPen(pen(c, s * 0.07));
    QPainterPath path;
    path.moveTo(s * 0.12, s * 0.28);
    path.lineTo(s * 0.40, s * 0.28);
    path.lineTo(s * 0.48, s * 0.36);
    path.lineTo(s * 0.88, s * 0.36);
    path.lineTo(s * 0.88, s * 0.78);
    path.lineTo(s * 0.12, s * 0.78);
    path.closeSubpath();
    p.drawPath(path);
}

// The body path is left open at the top, where the lid line closes it visually. The two ribs lean
// slightly inward toward the bottom.
void trash(QPainter& p, double s, const QColor& c) {
    p.setPen(pen(c, s * 0.07));
    p.drawLine(QPointF(s * 0.2, s * 0.28), QPointF(s * 0.8, s * 0.28));
    p.drawLine(QPointF(s * 0.4, s * 0.18), QPointF(s * 0.6, s * 0.18));
    QPainterPath body;
    body.moveTo(s * 0.28, s * 0.32);
    body.lineTo(s * 0.32, s * 0.84);
    body.lineTo(s * 0.68, s * 0.84);
    body.lineTo(s * 0.72, s * 0.32);
    p.drawPath(body);
    p.drawLine(QPointF(s * 0.44, s * 0.42), QPointF(s * 0.45, s * 0.74));
    p.drawLine(QPointF(s * 0.56, s * 0.42), QPointF(s * 0.55, s * 0.74));
}

// Three stacked frames: the bracketing symbol.
void brackets(QPainter& p, double s, const QColor& c, bool high) {
    // Each later frame moves right by 0.12 s and up by 0.108 s and is painted over the earlier
    // ones. Its alpha rises with i: 0.45, 0.70 and 0.95 when highlighted, otherwise 0.25, 0.45 and
    // 0.65. At s = 80, frame 0 sits at (11.2, 33.9) and frame 2 at (30.4, 16.6).
    for (int i = 0; i < 3; ++i) {
        QColor f = c;
        f.setAlphaF(high ? 0.45 + 0.25 * i : 0.25 + 0.2 * i);
        p.setPen(pen(c, s * 0.04));
        p.setBrush(f);
        const double o = s * (0.14 + 0.12 * i);
        p.drawRoundedRect(QRectF(o, s * 0.5 - o * 0.9 + s * 0.05, s * 0.46, s * 0.36), s * 0.04,
                          s * 0.04);
    }
}

// The frame gets a translucent fill of c; the sun disc and the hill silhouette are solid c without
// an outline.
void photo(QPainter& p, double s, const QColor& c, bool high) {
    p.setPen(pen(c, s * 0.05));
    QColor f = c;
    f.setAlphaF(high ? 0.35 : 0.12);
    p.setBrush(f);
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.24, s * 0.68, s * 0.52), s * 0.05, s * 0.05);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s * 0.34, s * 0.40), s * 0.06, s * 0.06);
    QPainterPath hill;
    hill.moveTo(s * 0.2, s * 0.72);
    hill.lineTo(s * 0.45, s * 0.48);
    hill.lineTo(s * 0.6, s * 0.62);
    hill.lineTo(s * 0.68, s * 0.54);
    hill.lineTo(s * 0.8, s * 0.72);
    hill.closeSubpath();
    p.drawPath(hill);
}

// The triangle's tip points down, toward +y, about the icon's centre. Because y grows downward,
// rotating by 90 turns it to point left, by 180 up and by 270 right. The transform is not undone,
// since each icon gets a fresh painter.
void arrow(QPainter& p, double s, const QColor& c, int rotation) {
    p.translate(s / 2, s / 2);
    p.rotate(rotation);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF tri;
    tri << QPointF(-s * 0.3, -s * 0.15) << QPointF(s * 0.3, -s * 0.15) << QPointF(0, s * 0.2);
    p.drawPolygon(tri);
}

// An unchecked box is only the dark rounded square; the white tick is drawn only when checked.
void checkbox(QPainter& p, double s, bool checked) {
    p.setPen(pen(QColor(0x52, 0x52, 0x52), s * 0.08));
    p.setBrush(checked ? kTeal : QColor(0x24, 0x24, 0x24));
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), s * 0.12, s * 0.12);
    if (!checked) return;
    p.setPen(pen(Qt::white, s * 0.12));
    p.drawPolyline(QPolygonF() << QPointF(s * 0.26, s * 0.52) << QPointF(s * 0.44, s * 0.70)
                               << QPointF(s * 0.74, s * 0.32));
}

void radio(QPainter& p, double s, bool checked) {
    p.setPen(pen(QColor(0x52, 0x52, 0x52), s * 0.08));
    p.setBrush(QColor(0x24, 0x24, 0x24));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    if (!checked) return;
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.22, s * 0.22);
}

// The application's mark: a sun over dark peaks on the accent gradient.
void logo(QPainter& p, double s) {
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, kTeal);
    g.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.2, s * 0.2);
    p.setBrush(QColor(255, 255, 255, 230));
    QPainterPath sun;
    sun.addEllipse(QPointF(s * 0.64, s * 0.36), s * 0.11, s * 0.11);
    p.drawPath(sun);
    QPainterPath peaks;
    peaks.moveTo(s * 0.14, s * 0.78);
    peaks.lineTo(s * 0.4, s * 0.42);
    peaks.lineTo(s * 0.56, s * 0.62);
    peaks.lineTo(s * 0.68, s * 0.5);
    peaks.lineTo(s * 0.86, s * 0.78);
    peaks.closeSubpath();
    p.setBrush(QColor(0x22, 0x22, 0x22, 220));
    p.drawPath(peaks);
}

void magnifier(QPainter& p, double s, const QColor& c) {
    p.setPen(pen(c, s * 0.07));
    // The handle starts at 0.62, about where a 45° ray from the lens centre meets the rim (0.44 +
    // 0.24 × 0.707 ≈ 0.61).
    p.drawEllipse(QPointF(s * 0.44, s * 0.44), s * 0.24, s * 0.24);
    p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.84, s * 0.84));
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString ux = root + QStringLiteral("/icons/ux/icon/");
    const QString common = root + QStringLiteral("/icons/commonRes/");
    const QString qss = root + QStringLiteral("/qss/psblack/");
    // ok is combined with &=, so one failure does not stop the remaining icons; it only turns the
    // exit code into 1.
    bool ok = true;
    // Icons are square, 48 px unless a size is given.
    auto icon = [&](const QString& path, const Draw& d, int size = 48) {
        ok &= render(path, size, size, d);
    };

    icon(ux + "icon_open.png", [](QPainter& p, double s) { folder(p, s, kText); });
    icon(ux + "icon_remove.png", [](QPainter& p, double s) { trash(p, s, kText); });
    icon(ux + "icon_remove_disable.png", [](QPainter& p, double s) { trash(p, s, kDim); });
    icon(
        ux + "icon_hdr.png", [](QPainter& p, double s) { brackets(p, s, kDim, false); }, 80);
    icon(
        ux + "icon_hdr_high.png", [](QPainter& p, double s) { brackets(p, s, kAccent, true); }, 80);
    icon(
        ux + "icon_image.png", [](QPainter& p, double s) { photo(p, s, kDim, false); }, 80);
    icon(
        ux + "icon_image_high.png", [](QPainter& p, double s) { photo(p, s, kAccent, true); }, 80);
    icon(
        ux + "icon_loading.png",
        [](QPainter& p, double s) {
            p.setPen(pen(kDim, s * 0.05));
            // Eight spokes, 45° apart, reach from radius 0.16 s to 0.3 s. Their alpha steps from
            // 0.2 to 0.9, which gives the spinner its fading tail.
            for (int i = 0; i < 8; ++i) {
                QColor c = kText;
                c.setAlphaF(0.2 + 0.1 * i);
                p.setPen(pen(c, s * 0.05));
                p.save();
                p.translate(s / 2, s / 2);
                p.rotate(45 * i);
                p.drawLine(QPointF(0, -s * 0.16), QPointF(0, -s * 0.3));
                p.restore();
            }
        },
        120);
    icon(
        ux + "icon_loading_error.png",
        [](QPainter& p, double s) {
            photo(p, s, kDim, false);
            // A red cross is drawn over the lower right corner of the dimmed photo.
            p.setPen(pen(QColor(0xe0, 0x4f, 0x4f), s * 0.06));
            p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.82, s * 0.82));
            p.drawLine(QPointF(s * 0.82, s * 0.62), QPointF(s * 0.62, s * 0.82));
        },
        120);
    icon(ux + "step-backward.png", [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.08));
        p.drawPolyline(QPolygonF() << QPointF(s * 0.6, s * 0.22) << QPointF(s * 0.32, s * 0.5)
                                   << QPointF(s * 0.6, s * 0.78));
    });
    icon(ux + "icon_export.png", [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.07));
        p.drawPolyline(QPolygonF() << QPointF(s * 0.2, s * 0.55) << QPointF(s * 0.2, s * 0.82)
                                   << QPointF(s * 0.8, s * 0.82) << QPointF(s * 0.8, s * 0.55));
        p.drawLine(QPointF(s * 0.5, s * 0.16), QPointF(s * 0.5, s * 0.62));
        p.drawPolyline(QPolygonF() << QPointF(s * 0.34, s * 0.32) << QPointF(s * 0.5, s * 0.16)
                                   << QPointF(s * 0.66, s * 0.32));
    });
    // One corner bracket is drawn four times, rotated a further 90° about the centre each time, so
    // the four corners match exactly.
    icon(ux + "icon_fit_in.png", [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.07));
        for (int q = 0; q < 4; ++q) {
            p.save();
            p.translate(s / 2, s / 2);
            p.rotate(90 * q);
            p.drawPolyline(QPolygonF()
                           << QPointF(-s * 0.32, -s * 0.16) << QPointF(-s * 0.32, -s * 0.32)
                           << QPointF(-s * 0.16, -s * 0.32));
            p.restore();
        }
    });
    icon(ux + "icon-actual_size.png", [](QPainter& p, double s) {
        magnifier(p, s, kText);
        p.setPen(pen(kText, s * 0.05));
        p.drawLine(QPointF(s * 0.44, s * 0.34), QPointF(s * 0.44, s * 0.54));
    });
    icon(
        ux + "restore_small.png",
        [](QPainter& p, double s) {
            p.setPen(pen(kText, s * 0.09));
            // Arc angles are in sixteenths of a degree. Starting at 12 o'clock and sweeping 270°
            // counter-clockwise leaves the top-right quarter open for the arrowhead, which points
            // right at the arc's top.
            p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 90 * 16, 270 * 16);
            p.drawPolyline(QPolygonF() << QPointF(s * 0.42, s * 0.08) << QPointF(s * 0.54, s * 0.2)
                                       << QPointF(s * 0.42, s * 0.32));
        },
        32);
    auto ret = [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.08));
        // A negative span sweeps clockwise, so this is the right half of the ellipse, from top to
        // bottom. The line and the left-pointing head then continue from its top end.
        p.drawArc(QRectF(s * 0.22, s * 0.28, s * 0.56, s * 0.5), 90 * 16, -180 * 16);
        p.drawLine(QPointF(s * 0.5, s * 0.28), QPointF(s * 0.22, s * 0.28));
        p.drawPolyline(QPolygonF() << QPointF(s * 0.34, s * 0.16) << QPointF(s * 0.22, s * 0.28)
                                   << QPointF(s * 0.34, s * 0.4));
    };
    icon(ux + "Icon_ret.png", ret);
    // The same drawing is written to a second folder.
    icon(root + "/icons/ur/icon/Icon_ret.png", ret);
    icon(ux + "Icon_ex.png", [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.08));
        p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
        p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
    });
    icon(ux + "icon_hdr_logo.png", logo, 128);
    // The launcher icon in the desktop's usual sizes, installed under hicolor.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        icon(root + QStringLiteral("/desktop/icons/hicolor/%1x%1/apps/velmora-hdr.png").arg(size),
             logo, size);
    icon(common + "Icon_BAN.png", [](QPainter& p, double s) {
        p.setPen(pen(kText, s * 0.06));
        p.drawRect(QRectF(s * 0.14, s * 0.26, s * 0.72, s * 0.48));
        p.drawLine(QPointF(s * 0.5, s * 0.18), QPointF(s * 0.5, s * 0.82));
        p.setPen(Qt::NoPen);
        p.setBrush(kText);
        // The divider overshoots the outline above and below, and the right half of the outline is
        // filled solid.
        p.drawRect(QRectF(s * 0.5, s * 0.26, s * 0.36, s * 0.48));
    });
    auto eye = [](QPainter& p, double s, const QColor& c) {
        p.setPen(pen(c, s * 0.06));
        QPainterPath lid;
        lid.moveTo(s * 0.12, s * 0.5);
        // Two quadratic curves, bowing up and then down through the same end points, form a closed
        // lens-shaped lid.
        lid.quadTo(s * 0.5, s * 0.12, s * 0.88, s * 0.5);
        lid.quadTo(s * 0.5, s * 0.88, s * 0.12, s * 0.5);
        p.drawPath(lid);
        p.setBrush(c);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.1, s * 0.1);
    };
    // The eye lambda is captured by reference; it outlives every icon call that uses it.
    icon(common + "icon_view.png", [&](QPainter& p, double s) { eye(p, s, kText); });
    icon(common + "icon_viewN.png", [&](QPainter& p, double s) { eye(p, s, kAccent); });

    icon(
        qss + "checkbox_checked.png", [](QPainter& p, double s) { checkbox(p, s, true); }, 32);
    icon(
        qss + "checkbox_unchecked.png", [](QPainter& p, double s) { checkbox(p, s, false); }, 32);
    icon(
        qss + "radio_checked.png", [](QPainter& p, double s) { radio(p, s, true); }, 32);
    icon(
        qss + "radio_unchecked.png", [](QPainter& p, double s) { radio(p, s, false); }, 32);
    const struct {
        const char* name;
        // These are the degrees passed to arrow: 0 points down, 180 up, 90 left, 270 right.
        int rotation;
        QColor colour;
    } arrows[] = {
        {"arrow_down.png", 0, kText},         {"arrow_up.png", 180, kText},
        {"arrow_left.png", 90, kText},        {"arrow_right.png", 270, kText},
        {"arrow_down_disabled.png", 0, kDim}, {"arrow_up_disabled.png", 180, kDim},
    };
    for (const auto& a : arrows)
        icon(
            qss + a.name, [&](QPainter& p, double s) { arrow(p, s, a.colour, a.rotation); }, 16);
    return ok ? 0 : 1;
}
