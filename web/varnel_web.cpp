// Varnel in a web page: the same dialogue, its graph drawn after every pair
// and after the search.

#include <emscripten.h>

#include <sstream>
#include <string>

#include "console/Console.h"
#include "console/Dialogue.h"
#include "console/DialogueObserver.h"
#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

namespace {

// clang-format off
// A DOT document to draw, or, with size 0, word that the graph is too large.
EM_JS(void, pageDraw, (const char* dot, int size), {
    Module.varnelDraw(size > 0 ? UTF8ToString(dot, size) : null);
});
// clang-format on

// Beyond these, Graphviz in the page would take seconds per pair: the page
// says that the graph is too large to draw, and the dialogue goes on.
constexpr int mostVerticesDrawn = 200;
constexpr int mostEdgesDrawn = 1000;

class PageDrawing : public DialogueObserver {
public:
    void pairEntered(const Graph& g, int, int, EdgeOutcome) override { draw(g, nullptr); }
    void searched(const Graph& g, const Paths& found) override { draw(g, &found); }

private:
    static void draw(const Graph& g, const Paths* found) {
        if (g.vertexCount() > mostVerticesDrawn || g.edgeCount() > mostEdgesDrawn) {
            pageDraw(nullptr, 0);
            return;
        }
        std::ostringstream dot;
        if (found != nullptr) {
            writeDot(dot, g, *found);
        } else {
            writeDot(dot, g);
        }
        const std::string text = dot.str();
        pageDraw(text.data(), static_cast<int>(text.size()));
    }
};

}  // namespace

int main() {
    const int status = runConsole("varnel", [] {
        PageDrawing drawing;
        return runDialogue(&drawing);
    });
    // A main that has waited for input returns past the runtime's own exit:
    // the end is made explicit, so that the page learns the status.
    emscripten_force_exit(status);
    return status;
}
