// Takes pictures of a template, a scene or a model, for whoever is making it.

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Files.h"
#include "Engine/Host/App.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Snapshot.h"
#include "Engine/Scene/Template.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Engine;

// The defaults here are what a bare "subject file" call gets, since the parser writes only to the
// fields whose options were given.
struct Request {
    std::string Subject;
    std::string File;
    std::vector<float> Yaws{0, 135, 180, 270};
    float Pitch = 15;
    int Size = 400;
    std::vector<float> Focus;
    std::vector<std::string> Shown;
    std::vector<std::string> Hidden;
    std::string State;
    float Seconds = 0;
    bool ThroughCamera = false;
};

void Declare(CLI::App& parser, Request& request) {
    parser.add_option("subject", request.Subject, "A package path, or a template's YAML file anywhere")->required();
    parser.add_option("file", request.File, "The PNG to write")->required();
    parser.add_option("--yaw", request.Yaws, "One picture for each angle; 0 looks along +z");
    parser.add_option("--pitch", request.Pitch, "Degrees of looking down");
    parser.add_option("--size", request.Size, "Pixels along a picture's side")->check(CLI::Range(16, 2048));
    // Exactly four numbers or none at all, which is what lets Sheet index them after checking only
    // for emptiness.
    parser.add_option("--focus", request.Focus, "X Y Z RADIUS of a ball to show")->expected(4);
    parser.add_option("--show", request.Shown, "Objects to activate");
    parser.add_option("--hide", request.Hidden, "Objects to deactivate");
    parser.add_option("--time", request.Seconds, "Brings it to life for this many seconds first");
    parser.add_option("--state", request.State, "The animator state to play meanwhile");
    parser.add_flag("--camera", request.ThroughCamera, "Draws a whole frame through its own camera instead");
}

Object& Load(const std::string& subject) {
    // A YAML file that cannot be read from disk is not an error yet: its name goes on to the cases
    // below and is tried as a package path.
    if (const auto text = subject.ends_with(".yaml") ? Files::Read(subject) : std::nullopt)
        return ParseTemplate(*text, subject);
    // A bare model has no template, so a one-line one is made up for it. The doubled braces are
    // fmt's escape: Models/Cat becomes "MeshRenderer: {Model: Models/Cat}".
    if (subject.starts_with("Models/"))
        return ParseTemplate(fmt::format("MeshRenderer: {{Model: {}}}", subject), subject);
    return LoadTemplate(subject);
}

// Looks below the root first and turns to Require only when that finds nothing.
void SetActive(Object& root, const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        const Ref<Object> object = root.FindBelow(name);
        (object ? *object : root.Require(name)).SetActive(active);
    }
}

// Makes a live copy and runs the game for the requested time. The copy is made from the original
// after its objects were shown and hidden, so it starts out with those changes.
Object& BringToLife(App& app, Object& original, const Request& request) {
    constexpr float kFrame = 1.0f / 60;
    Object& subject = *Instantiate(original);
    // Played before the first step, so that all of the time passes in the requested state.
    if (!request.State.empty())
        subject.GetBelow<Animator>()->Play(request.State);
    // Whole frames only, rounded up: 0.02 s takes two frames of 1/60 s. With --camera and no
    // --time the loop does not run at all.
    for (float lived = 0; lived < request.Seconds; lived += kFrame)
        app.Step(kFrame);
    return subject;
}

// Photographs the subject once for each yaw and lays the square pictures side by side in the order
// the angles were given.
Bitmap Sheet(Object& subject, const Request& request) {
    Snapshot shot{.Size = Vec2(request.Size), .Pitch = request.Pitch, .Background = Color::FromRgb(0xa9c4ee)};
    // Without a focus the field keeps the snapshot's own default.
    if (const std::vector<float>& focus = request.Focus; !focus.empty())
        shot.Focus = Vec4(focus[0], focus[1], focus[2], focus[3]);
    std::vector<Bitmap> pictures;
    for (const float yaw : request.Yaws) {
        shot.Yaw = yaw;
        pictures.push_back(shot.Take(subject));
    }
    // The four default angles at the default size make a sheet of 1600 by 400.
    Bitmap sheet{request.Size * static_cast<int>(pictures.size()), request.Size};
    // The sheet's pixels are appended in storage order, so the loop goes row by row and takes that
    // row from every picture in turn. Copying whole pictures one after another would stack them
    // instead. A pixel takes four elements, hence the factor.
    for (int y = 0; y < request.Size; ++y) {
        for (const Bitmap& picture : pictures)
            std::copy_n(picture.At(0, y), request.Size * 4, std::back_inserter(sheet.Pixels));
    }
    return sheet;
}

// Prints the triangle count and the extent in world space, so that a maker can check a model's
// scale and origin without opening it elsewhere.
void PrintMeasures(Object& subject) {
    int triangles = 0;
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : subject.GetAllBelow<MeshRenderer>()) {
        const auto [mesh, toWorld] = renderer->GeometryFor({});
        // A renderer may have no mesh to show, and then adds neither triangles nor extent.
        if (!mesh)
            continue;
        triangles += mesh->TriangleCount();
        // Each vertex is moved into the world on its own, which gives a tighter box under rotation
        // than moving the corners of a local box. The 1 lets the translation apply.
        for (const Vertex& vertex : mesh->Vertices)
            box.Add(toWorld * Vec4(vertex.Position, 1));
    }
    // A subject without any vertices prints nothing, as its box has no extent to show.
    if (!box.IsEmpty())
        fmt::print("{} triangles, x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}\n", triangles, box.Min.x,
                   box.Max.x, box.Min.y, box.Max.y, box.Min.z, box.Max.z);
}

void Preview(const Request& request) {
    App app({.Verbose = true});
    app.RequireGraphics();
    Object& original = Load(request.Subject);
    // Hiding comes first, so an object named in both lists ends up active. That allows hiding a
    // group and showing it again by a second, overlapping list.
    SetActive(original, request.Hidden, false);
    SetActive(original, request.Shown, true);
    // A still picture is taken of the loaded original itself. Only passing time or a whole frame
    // needs a live copy, so --state has no effect without --time or --camera.
    Object& subject = request.Seconds > 0 || request.ThroughCamera ? BringToLife(app, original, request) : original;
    if (request.ThroughCamera) {
        // The frame must be drawn before the screenshot and the triangle count, since both report
        // on it.
        app.Draw();
        Renderer::Screenshot().SavePng(request.File);
        fmt::print("{} triangles in view\n", Renderer::TrianglesDrawn());
    } else {
        Sheet(subject, request).SavePng(request.File);
        PrintMeasures(subject);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App parser("Takes pictures of a template, a scene or a model.");
    Declare(parser, request);
    // On --help or a mistake this macro returns from main with CLI11's exit code, so no app is
    // started.
    CLI11_PARSE(parser, argc, argv);
    Preview(request);
    // A fault in the log fails the run even though the picture was written, so that scripts notice
    // a subject that loads with errors.
    return Log::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "preview: {}\n", failure.what());
    return EXIT_FAILURE;
}
