/*
 * Rewrites dashed strokes by scanning the SVG text tag by tag, without building a document tree. A
 * shape tag with its own stroke-dasharray has its attributes read into a list, its outline
 * flattened to polylines by a Flattener, and those polylines walked with the dash pattern to make
 * path data. The result goes out as up to two elements, one for the fill and one for the stroked
 * pieces. Text that needs no change is copied as it stands, and so is a shape tag whose attributes
 * cannot be read. No state is kept between calls.
 */
#include "platform/render/svg_dashes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace td {

namespace {

struct Pt {
    double x = 0, y = 0;
};
struct Polyline {
    std::vector<Pt> pts;
    bool closed = false;
};
using Attrs = std::vector<std::pair<std::string, std::string>>;

// The first of two equal keys wins. The pointer leads into `a`, so it holds only while the list is
// neither changed nor destroyed.
const std::string* attr(const Attrs& a, const std::string& key) {
    for (const auto& [k, v] : a)
        if (k == key) return &v;
    return nullptr;
}
// The fallback is for a missing attribute only. A value is read as far as it is a number, so
// "12px" gives 12 and a value with no number at its start gives 0.
double num(const Attrs& a, const std::string& key, double fallback = 0) {
    const std::string* v = attr(a, key);
    return v ? std::strtod(v->c_str(), nullptr) : fallback;
}

// Reads the attributes of a start tag's body (after its name). False on anything it cannot read,
// and the element is then left as it is.
bool readAttrs(const std::string& body, Attrs& out) {
    size_t p = 0;
    while (p < body.size()) {
        while (p < body.size() && std::isspace(static_cast<unsigned char>(body[p]))) ++p;
        if (p >= body.size() || body[p] == '/') break;
        size_t eq = body.find('=', p);
        if (eq == std::string::npos) return false;
        std::string key = body.substr(p, eq - p);
        while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
        size_t q = eq + 1;
        while (q < body.size() && std::isspace(static_cast<unsigned char>(body[q]))) ++q;
        if (q >= body.size() || (body[q] != '"' && body[q] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        size_t end = body.find(body[q], q + 1);
        if (end == std::string::npos) return false;
        out.emplace_back(key, body.substr(q + 1, end - q - 1));
        p = end + 1;
    }
    return true;
}

std::vector<double> numbers(const std::string& s) {
    std::vector<double> out;
    const char* c = s.c_str();
    while (*c) {
        // Whatever cannot start a number counts as a separator, and a sign needs none before it:
        // "10-5,3" gives 10, -5, 3. A sign or point with no digits after it ends the list with
        // what was read so far.
        if (std::isdigit(static_cast<unsigned char>(*c)) || *c == '-' || *c == '+' || *c == '.') {
            char* end = nullptr;
            double v = std::strtod(c, &end);
            if (end == c) break;
            out.push_back(v);
            c = end;
        } else {
            ++c;
        }
    }
    return out;
}

// Curves become short straight pieces of about `step` units.
class Flattener {
public:
    explicit Flattener(double step) : step_(step) {}
    std::vector<Polyline> lines;

    void moveTo(Pt p) {
        lines.push_back({{p}, false});
        cur_ = start_ = p;
    }
    void lineTo(Pt p) {
        // Drawing before any move starts a line at the current point, which is 0,0 at first, so
        // lines.back() exists below.
        if (lines.empty()) moveTo(cur_);
        lines.back().pts.push_back(p);
        cur_ = p;
    }
    void close() {
        if (lines.empty()) return;
        // Only the flag is set and no point is added; dashData repeats the first point when it
        // walks a closed line.
        lines.back().closed = true;
        cur_ = start_;
    }
    void cubicTo(Pt c1, Pt c2, Pt p) {
        // The start is copied because each lineTo below moves cur_.
        Pt a = cur_;
        // The path over the control points is never shorter than the curve, so its length is a
        // cautious measure for the number of pieces. A length of 10 with a step of 0.5 gives 20.
        int n = pieces(dist(a, c1) + dist(c1, c2) + dist(c2, p));
        for (int i = 1; i <= n; ++i) {
            double t = double(i) / n, u = 1 - t;
            lineTo({u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p.x,
                    u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p.y});
        }
    }
    void quadTo(Pt c, Pt p) {
        Pt a = cur_;
        int n = pieces(dist(a, c) + dist(c, p));
        for (int i = 1; i <= n; ++i) {
            double t = double(i) / n, u = 1 - t;
            lineTo({u * u * a.x + 2 * u * t * c.x + t * t * p.x, u * u * a.y + 2 * u * t * c.y + t * t * p.y});
        }
    }
    // An ellipse from angle a0 by da (radians), rotated by phi about its centre.
    void ellipseArc(Pt c, double rx, double ry, double phi, double a0, double da) {
        // Angle times the larger radius is at least the arc's true length. The arc's first point
        // is not added, so the caller must already stand on it.
        int n = pieces(std::fabs(da) * std::max(rx, ry));
        double cs = std::cos(phi), sn = std::sin(phi);
        for (int i = 1; i <= n; ++i) {
            double a = a0 + da * i / n;
            double ex = rx * std::cos(a), ey = ry * std::sin(a);
            lineTo({c.x + cs * ex - sn * ey, c.y + sn * ex + cs * ey});
        }
    }
    // The endpoint form of a path's arc, turned into the centre form.
    void arcTo(double rx, double ry, double degrees, bool large, bool sweep, Pt p) {
        Pt a = cur_;
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        // With no radius, or with both ends in one place, no ellipse can be worked out and the
        // divisions below would fail, so the arc becomes a straight line.
        if (rx < 1e-9 || ry < 1e-9 || dist(a, p) < 1e-9) {
            lineTo(p);
            return;
        }
        double phi = degrees * M_PI / 180, cs = std::cos(phi), sn = std::sin(phi);
        double dx = (a.x - p.x) / 2, dy = (a.y - p.y) / 2;
        // Half the vector from the end to the start, turned into the ellipse's own axes. There the
        // start is (x1, y1) and the end (-x1, -y1) about the chord's middle.
        double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
        double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Radii too small to span the two ends grow by the same factor until they just do. With
        // both radii 1 and ends 4 apart, x1 is 2 in size, lambda is 4 and the radii become 2.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Once the radii have been scaled up, num should be 0, and rounding can push it just
        // below; the max keeps the square root valid.
        double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        // Two ellipses of this size pass through both ends, with centres on opposite sides of the
        // chord. The two flags together pick one, and the sign of k selects it.
        if (large == sweep) k = -k;
        double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
        Pt c{cs * cx1 - sn * cy1 + (a.x + p.x) / 2, sn * cx1 + cs * cy1 + (a.y + p.y) / 2};
        double a0 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        double a1 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        double da = a1 - a0;
        // The sign of da has to match the sweep flag, as atan2 knows nothing of the way round.
        // From 170 to -170 degrees da is -340; with sweep set it becomes 20.
        if (sweep && da < 0) da += 2 * M_PI;
        if (!sweep && da > 0) da -= 2 * M_PI;
        ellipseArc(c, rx, ry, phi, a0, da);
        lines.back().pts.back() = p;  // lands exactly on the end point
        cur_ = p;
    }
    Pt cur() const { return cur_; }
    Pt start() const { return start_; }

private:
    static double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // At least 2 pieces, so a very short curve still gets a middle point, and at most 512, so a
    // huge one cannot flood the output.
    int pieces(double length) const { return std::clamp(static_cast<int>(std::ceil(length / step_)), 2, 512); }
    double step_;
    Pt cur_, start_;
};

bool isCommand(char c) { return std::strchr("MmLlHhVvCcSsQqTtAaZz", c) != nullptr; }

// Reads a path's d attribute. Stops quietly at anything malformed, like the rasteriser does.
void flattenPathData(const std::string& d, Flattener& f) {
    size_t i = 0;
    char cmd = 0;
    // The last control point in absolute coordinates. It has meaning only while lastCmd is a curve
    // of the matching kind, which S and T check before they mirror it.
    Pt lastCtrl;
    char lastCmd = 0;
    auto skip = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
    };
    auto number = [&](double& out) {
        skip();
        if (i >= d.size()) return false;
        const char* s = d.c_str() + i;
        char* end = nullptr;
        out = std::strtod(s, &end);
        if (end == s) return false;
        i += static_cast<size_t>(end - s);
        return true;
    };
    // A flag is exactly one character, because path data may pack it against what follows: in
    // "0110" the flags are 0 and 1 and the next number is 10. Reading it with strtod would swallow
    // all of it.
    auto flag = [&](bool& out) {
        skip();
        if (i >= d.size() || (d[i] != '0' && d[i] != '1')) return false;
        out = d[i++] == '1';
        return true;
    };
    for (;;) {
        skip();
        if (i >= d.size()) return;
        // Without a new letter the previous command repeats with the next numbers. Numbers before
        // any command end the reading, and the lines made so far are kept.
        if (isCommand(d[i])) cmd = d[i++];
        else if (!cmd) return;
        bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
        // Taken before the command draws, so all pairs of one relative curve count from the point
        // where the curve starts.
        Pt c = f.cur();
        auto pt = [&](double x, double y) { return rel ? Pt{c.x + x, c.y + y} : Pt{x, y}; };
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        double v[7];
        auto read = [&](int n) {
            for (int k = 0; k < n; ++k)
                if (!number(v[k])) return false;
            return true;
        };
        switch (up) {
        case 'Z':
            f.close();
            lastCmd = 'Z';
            // Z takes no numbers and so cannot repeat; a number straight after it finds no command
            // and ends the reading.
            cmd = 0;
            continue;
        case 'M':
            if (!read(2)) return;
            f.moveTo(pt(v[0], v[1]));
            cmd = rel ? 'l' : 'L';  // pairs after a move are lines
            break;
        case 'L':
            if (!read(2)) return;
            f.lineTo(pt(v[0], v[1]));
            break;
        case 'H':
            if (!read(1)) return;
            f.lineTo({rel ? c.x + v[0] : v[0], c.y});
            break;
        case 'V':
            if (!read(1)) return;
            f.lineTo({c.x, rel ? c.y + v[0] : v[0]});
            break;
        case 'C': {
            if (!read(6)) return;
            Pt c2 = pt(v[2], v[3]);
            f.cubicTo(pt(v[0], v[1]), c2, pt(v[4], v[5]));
            lastCtrl = c2;
            break;
        }
        case 'S': {
            if (!read(4)) return;
            // The first control point mirrors the previous curve's last one about the current
            // point: at (10, 0) with (8, 5) before, it is (12, -5). After anything but C or S it
            // is the current point itself.
            Pt c1 = (lastCmd == 'C' || lastCmd == 'S') ? Pt{2 * c.x - lastCtrl.x, 2 * c.y - lastCtrl.y} : c;
            Pt c2 = pt(v[0], v[1]);
            f.cubicTo(c1, c2, pt(v[2], v[3]));
            lastCtrl = c2;
            break;
        }
        case 'Q': {
            if (!read(4)) return;
            Pt c1 = pt(v[0], v[1]);
            f.quadTo(c1, pt(v[2], v[3]));
            lastCtrl = c1;
            break;
        }
        case 'T': {
            if (!read(2)) return;
            Pt c1 = (lastCmd == 'Q' || lastCmd == 'T') ? Pt{2 * c.x - lastCtrl.x, 2 * c.y - lastCtrl.y} : c;
            f.quadTo(c1, pt(v[0], v[1]));
            // The mirrored point is stored although it was never written in the data, so a run of
            // T commands keeps mirroring from one to the next.
            lastCtrl = c1;
            break;
        }
        case 'A': {
            bool large = false, sweep = false;
            if (!number(v[0]) || !number(v[1]) || !number(v[2]) || !flag(large) || !flag(sweep) || !number(v[3]) ||
                !number(v[4]))
                return;
            f.arcTo(v[0], v[1], v[2], large, sweep, pt(v[3], v[4]));
            break;
        }
        default:
            return;
        }
        lastCmd = up;
    }
}

std::vector<Polyline> shapeOf(const std::string& tag, const Attrs& a, double step) {
    Flattener f(step);
    if (tag == "path") {
        if (const std::string* d = attr(a, "d")) flattenPathData(*d, f);
    } else if (tag == "line") {
        f.moveTo({num(a, "x1"), num(a, "y1")});
        f.lineTo({num(a, "x2"), num(a, "y2")});
    } else if (tag == "polyline" || tag == "polygon") {
        std::vector<double> p = numbers(attr(a, "points") ? *attr(a, "points") : std::string());
        // Points are taken in pairs, and a lone last coordinate is ignored.
        for (size_t k = 0; k + 1 < p.size(); k += 2) {
            if (k == 0) f.moveTo({p[0], p[1]});
            else f.lineTo({p[k], p[k + 1]});
        }
        if (tag == "polygon") f.close();
    } else if (tag == "circle" || tag == "ellipse") {
        double cx = num(a, "cx"), cy = num(a, "cy");
        double rx = tag == "circle" ? num(a, "r") : num(a, "rx"), ry = tag == "circle" ? rx : num(a, "ry");
        if (rx > 0 && ry > 0) {
            // Started where the rasteriser starts it, so the dashes fall as they were drawn.
            f.moveTo({cx + rx, cy});
            f.ellipseArc({cx, cy}, rx, ry, 0, 0, 2 * M_PI);
            f.close();
        }
    } else if (tag == "rect") {
        double x = num(a, "x"), y = num(a, "y"), w = num(a, "width"), h = num(a, "height");
        // -1 marks a radius that is not given, which then takes the other's value; if both are
        // missing, the clamp turns them into 0 and the corners are square. With only rx="5" on a
        // rect 100 by 6, ry is first 5 and then cut to 3.
        double rx = num(a, "rx", -1), ry = num(a, "ry", -1);
        if (rx < 0) rx = ry;
        if (ry < 0) ry = rx;
        rx = std::clamp(rx, 0.0, w / 2);
        ry = std::clamp(ry, 0.0, h / 2);
        if (w > 0 && h > 0) {
            // Runs clockwise on screen from the top edge's left end. Each lineTo ends where the
            // next corner's arc begins, as ellipseArc needs.
            f.moveTo({x + rx, y});
            f.lineTo({x + w - rx, y});
            if (rx > 0 && ry > 0) f.ellipseArc({x + w - rx, y + ry}, rx, ry, 0, -M_PI / 2, M_PI / 2);
            f.lineTo({x + w, y + h - ry});
            if (rx > 0 && ry > 0) f.ellipseArc({x + w - rx, y + h - ry}, rx, ry, 0, 0, M_PI / 2);
            f.lineTo({x + rx, y + h});
            if (rx > 0 && ry > 0) f.ellipseArc({x + rx, y + h - ry}, rx, ry, 0, M_PI / 2, M_PI / 2);
            f.lineTo({x, y + ry});
            if (rx > 0 && ry > 0) f.ellipseArc({x + rx, y + ry}, rx, ry, 0, M_PI, M_PI / 2);
            f.close();
        }
    }
    return f.lines;
}

// The dashes of every line as path data of open pieces.
std::string dashData(const std::vector<Polyline>& lines, std::vector<double> dashes, double offset) {
    // An odd list is written twice, so that even indices are dashes and odd ones gaps throughout:
    // 5 3 2 becomes 5 3 2 5 3 2.
    if (dashes.size() % 2) {
        std::vector<double> twice = dashes;
        dashes.insert(dashes.end(), twice.begin(), twice.end());
    }
    // The caller has already turned away empty lists, negative lengths and a zero sum. The fmod
    // and the walk below depend on that.
    double period = 0;
    for (double d : dashes) period += d;
    std::string out;
    char buf[64];
    auto put = [&](char c, Pt p) {
        std::snprintf(buf, sizeof buf, "%c%.3f %.3f", c, p.x, p.y);
        out += buf;
    };
    for (const Polyline& l : lines) {
        std::vector<Pt> pts = l.pts;
        if (l.closed && !pts.empty()) pts.push_back(pts.front());
        if (pts.size() < 2) continue;
        // Where in the pattern the line starts (each line starts the pattern afresh).
        size_t k = 0;
        // With dashes 5 3 and offset 6, the 5 is used up and 1 of the gap is gone, so the line
        // starts with 2 units of gap left. An offset of -2 wraps to 6 and starts at the same
        // place.
        double left = std::fmod(offset, period);
        if (left < 0) left += period;
        while (left >= dashes[k]) {
            left -= dashes[k];
            k = (k + 1) % dashes.size();
        }
        left = dashes[k] - left;
        bool on = k % 2 == 0;
        bool open = false;  // a dash piece has been started
        if (on) {
            put('M', pts[0]);
            open = true;
        }
        // `left` is what remains of the current dash or gap and carries over from one segment to
        // the next, so the pattern runs on round corners. Dashes 5 3 on a straight line of 20 give
        // pieces 0 to 5, 8 to 13 and 16 to 20.
        for (size_t i = 1; i < pts.size(); ++i) {
            Pt a = pts[i - 1], b = pts[i];
            double len = std::hypot(b.x - a.x, b.y - a.y), at = 0;
            // The strict comparison means a gap ending exactly at the line's end starts no empty
            // dash there. It also keeps segments of no length away from the division by len.
            while (len - at > left) {
                at += left;
                Pt p{a.x + (b.x - a.x) * at / len, a.y + (b.y - a.y) * at / len};
                if (on) put('L', p);
                else put('M', p);
                on = !on;
                k = (k + 1) % dashes.size();
                left = dashes[k];
                open = on;
            }
            left -= len - at;
            // A dash that reaches past this segment gets the corner as a point, so it bends with
            // the outline.
            if (on && open) put('L', b);
        }
    }
    return out;
}

bool dashedShape(const std::string& tag) {
    return tag == "path" || tag == "rect" || tag == "circle" || tag == "ellipse" || tag == "line" || tag == "polyline" ||
           tag == "polygon";
}
bool geometryKey(const std::string& k) {
    // These describe the old outline, which the dash path replaces with its own d. The id is left
    // out too, so that the fill and the dashes do not share one. Others, such as transform, must
    // stay for the dashes to land in place.
    static const char* keys[] = {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points", "id"};
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* g) { return k == g; });
}
std::string tagText(const std::string& name, const Attrs& a, bool selfClosing = true) {
    std::string s = "<" + name;
    for (const auto& [k, v] : a) s += " " + k + "=\"" + v + "\"";
    return s + (selfClosing ? "/>" : ">");
}

// Units per flattened piece: a fine fraction of the drawing's own width.
double stepFor(const std::string& svg) {
    size_t at = svg.find("<svg");
    double width = 0;
    if (at != std::string::npos) {
        size_t end = svg.find('>', at);
        Attrs a;
        if (end != std::string::npos && readAttrs(svg.substr(at + 4, end - at - 4), a)) {
            // The view box comes first because the shapes' coordinates are in its units. A box 200
            // wide gives a step of 0.2; with no usable width the step is 0.5.
            if (const std::string* vb = attr(a, "viewBox")) {
                std::vector<double> v = numbers(*vb);
                if (v.size() == 4) width = v[2];
            }
            if (width <= 0) width = num(a, "width");
        }
    }
    return width > 0 ? width / 1000 : 0.5;
}

}  // namespace

std::string expandDashedStrokes(const std::string& svg) {
    if (svg.find("stroke-dasharray") == std::string::npos) return svg;
    const double step = stepFor(svg);
    std::string out;
    out.reserve(svg.size() * 2);
    size_t i = 0;
    while (i < svg.size()) {
        size_t lt = svg.find('<', i);
        if (lt == std::string::npos) break;
        // Comments are copied whole, so a tag written inside one is not rewritten.
        if (svg.compare(lt, 4, "<!--") == 0) {
            size_t e = svg.find("-->", lt);
            e = e == std::string::npos ? svg.size() : e + 3;
            out.append(svg, i, e - i);
            i = e;
            continue;
        }
        size_t gt = svg.find('>', lt);
        // `i` has not moved yet, so the final append still copies everything from there on, once.
        if (gt == std::string::npos) break;
        out.append(svg, i, lt - i);
        i = gt + 1;
        std::string tag = svg.substr(lt, gt - lt + 1);
        // For an end tag this stops at the slash at once, the name is empty, and the tag is copied
        // as it stands.
        size_t n = 1;
        while (n < tag.size() && !std::isspace(static_cast<unsigned char>(tag[n])) && tag[n] != '/' && tag[n] != '>') ++n;
        std::string name = tag.substr(1, n - 1);
        bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
        Attrs a;
        const std::string* dash = nullptr;
        // If the attributes cannot be read, `dash` stays null and the tag is copied below.
        // Otherwise it points into `a`, which must not change from here on.
        if (dashedShape(name) && readAttrs(tag.substr(n, tag.size() - n - 1), a)) dash = attr(a, "stroke-dasharray");
        std::vector<double> dashes = dash ? numbers(*dash) : std::vector<double>{};
        double period = 0;
        bool bad = false;
        for (double d : dashes) {
            period += d;
            bad = bad || d < 0;
        }
        if (!dash || *dash == "none") {
            out += tag;
            continue;
        }
        // The element keeps its fill and loses its stroke; the dashes follow it as a path.
        Attrs fill, stroke;
        bool strokeNone = attr(a, "stroke") && *attr(a, "stroke") == "none";
        // Attributes that belong to neither paint nor outline, such as transform or opacity, go to
        // both elements.
        for (const auto& [k, v] : a) {
            if (k == "stroke-dasharray" || k == "stroke-dashoffset") continue;
            if (k.rfind("stroke", 0) != 0) fill.emplace_back(k, v);
            if (!geometryKey(k) && k.rfind("fill", 0) != 0) stroke.emplace_back(k, v);
        }
        // This has to come before dashData, which needs a positive period. An empty list, one of
        // only zeros, or one with a negative length ends up here.
        if (bad || period <= 0 || strokeNone) {
            // No dashes to draw: a plain stroke (or none), as the rasteriser would draw it.
            for (const auto& [k, v] : a)
                if (k.rfind("stroke", 0) == 0 && k != "stroke-dasharray" && k != "stroke-dashoffset") fill.emplace_back(k, v);
            out += tagText(name, fill, selfClosing);
            continue;
        }
        // Written out as none, since with the attribute merely left off, a stroke set on a parent
        // group would be inherited.
        fill.emplace_back("stroke", "none");
        // Without this the open pieces would be filled with SVG's default black.
        stroke.emplace_back("fill", "none");
        stroke.emplace_back("d", dashData(shapeOf(name, a, step), dashes, num(a, "stroke-dashoffset")));
        const std::string* f = attr(a, "fill");
        bool hasFill = !(f && *f == "none") && name != "line" && name != "polyline";
        std::string pieces = tagText("path", stroke);
        if (selfClosing) {
            // The fill goes first, so the dashes paint over it as a stroke does.
            if (hasFill) out += tagText(name, fill);
            out += pieces;
        } else {
            // Its children (rare in a shape) stay inside it; the dashes go after its end tag.
            out += tagText(name, fill, false);
            std::string closeTag = "</" + name + ">";
            // The children are copied untouched up to the end tag and `i` jumps past it; with no
            // end tag, the rest of the text is copied.
            size_t e = svg.find(closeTag, i);
            e = e == std::string::npos ? svg.size() : e + closeTag.size();
            out.append(svg, i, e - i);
            i = e;
            out += pieces;
        }
    }
    out.append(svg, i, std::string::npos);
    return out;
}

}  // namespace td
