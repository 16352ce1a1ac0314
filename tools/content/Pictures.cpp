// Draws SVG files, and each symbol of an SVG sheet, as PNG pictures; see docs/ui.md.

#include "content/ContentBuild.h"

#include "Engine/Core/Files.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <regex>

namespace Content {
namespace {

using Engine::Failure;
using Attributes = std::map<std::string, std::string>;

constexpr int kLargestSide = 4096;  // pixels

Attributes AttributesOf(const std::string& tag) {
    // Reads double-quoted values only, and takes a name without its namespace prefix:
    // xlink:href="#a" is stored as href.
    static const std::regex attribute(R"re(([\w-]+)="([^"]*)")re");
    Attributes attributes;
    for (std::sregex_iterator match(tag.begin(), tag.end(), attribute), end; match != end; ++match)
        attributes[(*match)[1]] = (*match)[2];
    return attributes;
}

/// The attributes of every element of that name.
std::vector<Attributes> ElementsOf(const std::string& svg, const std::string& name) {
    std::vector<Attributes> elements;
    // Each hit is cut at the next '>', so an attribute value must not hold that sign.
    for (size_t at = 0; (at = svg.find("<" + name, at)) != svg.npos; ++at)
        elements.push_back(AttributesOf(svg.substr(at, svg.find('>', at) - at)));
    return elements;
}

/// A document that shows one symbol of a sheet and nothing else.
std::string Showing(const std::string& sheet, Attributes symbol) {
    const size_t begin = sheet.find('>', sheet.find("<svg")) + 1;
    const std::string body = sheet.substr(begin, sheet.rfind("</svg>") - begin);
    // Turns each symbol into a group, so that "use" draws it in the symbol's own coordinates and
    // the new viewBox does the framing. The mark data-symbol keeps style rules working: "symbol {"
    // in the sheet's styles becomes "[data-symbol] {" below, which matches the groups.
    const std::string groups =
        Engine::ReplaceAll(Engine::ReplaceAll(body, "<symbol", "<g data-symbol=\"\""), "</symbol", "</g");
    // The whole body goes into defs, where nothing is drawn but gradients, styles and other
    // symbols can still be referred to; only the one use element shows.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="{}"><defs>{}</defs><use href="#{}"/></svg>)",
                       symbol["viewBox"], Engine::ReplaceAll(groups, "symbol {", "[data-symbol] {"), symbol["id"]);
}

// A missing or unreadable number counts as 0 and is refused. The lookup adds an empty entry for a
// missing name, which is why the attributes cannot be const.
int Side(Attributes& picture, const std::string& name) {
    const int pixels = Engine::Parse<int>(picture[name]).value_or(0);
    if (pixels < 1 || pixels > kLargestSide)
        throw Failure("a picture needs a {} from 1 to {} pixels", name, kLargestSide);
    return pixels;
}

void Check(GError* error) {
    // Takes ownership before the throw, so that the error is freed once its message has been
    // copied into the failure.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error)
        throw Failure("{}", error->message);
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Document Open(const std::string& svg) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    Check(error);
    return document;
}

void Draw(const Document& document, Attributes picture, const std::string& name, Output& output) {
    const int width = Side(picture, "width");
    const int height = Side(picture, "height");
    const std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                                                   cairo_surface_destroy);
    const std::shared_ptr<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), canvas.get(), &whole, &error);
    Check(error);
    if (cairo_surface_write_to_png(surface.get(), output.File(name + ".png").c_str()) != CAIRO_STATUS_SUCCESS)
        throw Failure("cannot write {}", name);
    // A sheet's own data-border reaches its symbols too, through the attributes merged in
    // DrawFile.
    if (picture.contains("data-border"))
        output.Write(name + "-border.txt", picture["data-border"]);
}

void DrawFile(const Path& source, const std::string& name, Output& output) try {
    const std::string svg = Engine::Files::Read(source).value_or("");
    const Document whole = Open(svg);  // first, so that a mistake is reported with its line
    const Attributes root = ElementsOf(svg, "svg").at(0);
    std::vector<Attributes> symbols = ElementsOf(svg, "symbol");
    // A file without symbols is one picture; a sheet gives one for each symbol and none of itself.
    if (symbols.empty())
        Draw(whole, root, name, output);
    for (Attributes& symbol : symbols) {
        // Insert keeps the keys that are there, so the symbol's own attributes win and the root
        // fills the gaps: with width 64 on the root and 32 on the symbol, the picture is 32 wide.
        symbol.insert(root.begin(), root.end());
        Draw(Open(Showing(svg, symbol)), symbol, name + "/" + symbol["id"], output);
    }
} catch (const Failure& failure) {
    throw Failure("{}: {}", source.string(), failure.what());
}

void PlanPictures(Build& build) {
    for (const Path& source : build.Sources("pictures", ".svg")) {
        const std::string name = "Pictures/" + build.NameBelow("pictures", source);
        build.Make(name, {source}, [=](Output& output) { DrawFile(source, name, output); });
    }
}

const Step kStep{"Pictures", Stage::Make, PlanPictures};

}  // namespace
}  // namespace Content
