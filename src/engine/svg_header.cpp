/*
 * Parses SVG text with pugixml and turns the root's viewBox into placement data: its first two
 * numbers become the origin, the last two the size. Checks run in stages, and a failure up to the
 * viewBox ends the read at once because later steps need its result. Width and height are then
 * compared with the viewBox size. Each failure adds a reason and yields no picture.
 */
#include "engine/svg_header.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <locale>
#include <sstream>

#include <pugixml.hpp>

#include "engine/art_report.hpp"

namespace lv {
namespace {

std::optional<double> parseNumber(const std::string& s) {
    std::istringstream in(s);
    // The classic locale keeps '.' as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    double v = 0;
    char trailing = 0;
    // The second read skips spaces and succeeds on any other leftover, so "12 " passes and "12em"
    // is refused.
    if (!(in >> v) || in >> trailing) return std::nullopt;
    return v;
}

// SVG lets the four numbers be separated by spaces, commas or both.
std::optional<std::array<double, 4>> parseViewBox(std::string s) {
    // After this "0,0,40,30" reads like "0 0 40 30"; a fifth number would be caught as trailing
    // text.
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    std::array<double, 4> v{};
    char trailing = 0;
    if (!(in >> v[0] >> v[1] >> v[2] >> v[3]) || in >> trailing) return std::nullopt;
    return v;
}

// width or height must say the same size as the viewBox, in plain numbers or px.
bool checkSize(const pugi::xml_node& svg, const char* attribute, double expected, std::vector<std::string>& reasons) {
    pugi::xml_attribute found = svg.attribute(attribute);
    if (!found) {
        reasons.push_back(std::string("the <svg> element has no ") + attribute);
        return false;
    }
    std::string value = found.value();
    // "40px" becomes "40". A bare "px" is left whole and then fails as a number.
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
    std::optional<double> size = parseNumber(value);
    if (!size) {
        reasons.push_back(std::string(attribute) + " " + inQuotes(found.value()) + " is not a number of px");
        return false;
    }
    if (*size != expected) {
        reasons.push_back(std::string(attribute) + " " + shownNumber(*size) + " does not match viewBox " + attribute +
                          " " + shownNumber(expected));
        return false;
    }
    return true;
}

}  // namespace

std::optional<PictureInfo> readSvgHeader(const std::string& name, const std::string& text,
                                         std::vector<std::string>& reasons) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    // Text without any element is let through here, so that it is reported below as having no
    // <svg> root: the null node's name is empty.
    if (!parsed && parsed.status != pugi::status_no_document_element) {
        reasons.push_back(std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                          std::to_string(parsed.offset));
        return std::nullopt;
    }
    pugi::xml_node svg = doc.document_element();
    if (std::string(svg.name()) != "svg") {
        reasons.push_back("no <svg> root element");
        return std::nullopt;
    }
    pugi::xml_attribute viewBoxText = svg.attribute("viewBox");
    if (!viewBoxText) {
        reasons.push_back("the <svg> element has no viewBox");
        return std::nullopt;
    }
    std::optional<std::array<double, 4>> viewBox = parseViewBox(viewBoxText.value());
    if (!viewBox) {
        reasons.push_back("viewBox " + inQuotes(viewBoxText.value()) + " is not four numbers");
        return std::nullopt;
    }
    // A viewBox of "-20 -15 40 30" gives origin (-20, -15) and size 40x30. Only the size is
    // restricted; the origin may be negative or fractional.
    PictureInfo info{name, (*viewBox)[0], (*viewBox)[1], (*viewBox)[2], (*viewBox)[3]};
    // One user unit is one pixel at 1x, so the drawn area must be whole pixels.
    if (info.width <= 0 || info.height <= 0 || info.width != std::floor(info.width) ||
        info.height != std::floor(info.height)) {
        reasons.push_back("viewBox size " + shownNumber(info.width) + "x" + shownNumber(info.height) +
                          " is not a positive whole number of pixels");
        return std::nullopt;
    }
    // Both checks run before either result is tested, so one read reports problems with both
    // attributes.
    bool widthOk = checkSize(svg, "width", info.width, reasons);
    bool heightOk = checkSize(svg, "height", info.height, reasons);
    if (!widthOk || !heightOk) return std::nullopt;
    return info;
}

}  // namespace lv
