#include "console/DotSession.h"

#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "console/IntegerReader.h"
#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::writeDot;

namespace {

// Stands under std::cout while the session is read, the graph built and
// searched: keeps the first line written since it was last taken, a
// diagnostic, and lets everything else go (prompts, traces).
class FirstLine : public std::streambuf {
public:
    FirstLine() : previous_(std::cout.rdbuf(this)) {}
    ~FirstLine() override { std::cout.rdbuf(previous_); }

    FirstLine(const FirstLine&) = delete;
    FirstLine& operator=(const FirstLine&) = delete;

    // The line kept, with its line end; empty if none was written.
    std::string take() {
        std::string line;
        line.swap(line_);
        complete_ = false;
        return line;
    }

protected:
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) keep(traits_type::to_char_type(ch));
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize i = 0; i < count && !complete_; ++i) keep(text[i]);
        return count;
    }

private:
    // A diagnostic is short; a longer line is cut rather than held.
    static constexpr std::size_t longestLine = 4096;

    void keep(char ch) {
        if (complete_) return;
        if (line_.size() < longestLine || ch == '\n') line_ += ch;
        complete_ = ch == '\n';
    }

    std::string line_;
    bool complete_ = false;
    std::streambuf* previous_;
};

void passOn(const std::string& line) {
    if (!line.empty()) std::cerr << "varnel-dot: " << line << std::flush;
}

// Reads and builds the graph, then searches it when a root is read; what
// the caller then draws.
struct Session {
    std::unique_ptr<Graph> graph;
    std::unique_ptr<Paths> found;
};

// The pairs as varnel reads them; its prompts would go to diagnostic unseen,
// so none is written.
void readEdges(Graph& g, FirstLine& diagnostic) {
    readPairs([] {},
              [&g, &diagnostic](int x, int y) {
                  diagnostic.take();
                  g.addEdge(x, y);
                  passOn(diagnostic.take());
              });
}

// Fills session as far as the input goes; raises what the graph or the
// search raises, after passing its diagnostic on.
void readSession(Session& session) {
    FirstLine diagnostic;
    try {
        const int N = readInteger();
        const bool isDirected = true;
        try {
            session.graph = std::make_unique<Graph>(N, isDirected);
        } catch (const std::invalid_argument&) {
            passOn(diagnostic.take());
            throw;
        }
        readEdges(*session.graph, diagnostic);
        const int vRoot = readInteger();
        diagnostic.take();
        const bool doBreadthFirst = false;
        try {
            session.found = std::make_unique<Paths>(session.graph.get(), vRoot, doBreadthFirst);
        } catch (const std::invalid_argument&) {
            passOn(diagnostic.take());
            throw;
        }
    } catch (const EndOfInput&) {
        // The document draws what was read.
    }
}

}  // namespace

int runDotSession() { return runDotSession(varnel::DotMarks()); }

int runDotSession(varnel::DotMarks marks) {
    Session session;
    try {
        readSession(session);
    } catch (const OutputFailed&) {
        return 1;
    } catch (const std::bad_alloc&) {
        passOn("Out of memory. Abort.\n");
        return 1;
    } catch (const std::invalid_argument&) {
        return 1;
    }
    // A failed read, which runConsole names, draws nothing: a document of
    // what was read before it would pass for a whole one.
    if (std::cin.bad()) return 1;
    const Graph none(0, true);
    const Graph& g = session.graph ? *session.graph : none;
    if (session.found) {
        writeDot(std::cout, g, *session.found, marks);
    } else {
        writeDot(std::cout, g);
    }
    std::cout.flush();
    return std::cout.bad() ? 1 : 0;
}
