/*
 * Takes the program from its command line to its exit status. The arguments are parsed before any
 * Qt object exists, so help and usage errors need no display; then come the application object,
 * the locale and the look, and last either the interactive event loop or an unattended run of the
 * given commands. Failures travel as exceptions up to `Guarded`, which shows them and turns them
 * into a failing status.
 */
#include "platform/host/frame/program.h"

#include <clocale>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScopeGuard>

#include "platform/foundation/viewer.h"
#include "platform/host/frame/desktop_opener.h"
#include "platform/widgets/look.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/opengl_driver.h"
#include "platform/widgets/unattended_mode.h"

namespace {

constexpr const char* kUsage = "用法：pellun [FILE] [--command ID]...";

struct Arguments {
    std::filesystem::path file;
    std::vector<int> commands;
    bool help = false;
};

// `a.x --command 5 --command 7` gives the file a.x and the commands 5 and 7, in that order. A
// second file name is refused like an unknown option.
Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--help") {
            arguments.help = true;
        } else if (word == "--command") {
            // The increment consumes the word after `--command`; the bound is tested first, so a
            // trailing `--command` reads nothing past the end and is reported as an error.
            const std::optional<int> id = ++i < words.size() ? ParseInt(words[i]) : std::nullopt;
            if (!id) throw std::invalid_argument(Format("--command 之后应是命令的编号。\n%s", kUsage));
            arguments.commands.push_back(*id);
        } else if (word.starts_with('-') || !arguments.file.empty()) {
            throw std::invalid_argument(Format("无法识别的参数 %s。\n%s", word, kUsage));
        } else {
            arguments.file = word;
        }
    }
    return arguments;
}

/// Shows an exception that leaves an event handler, which would otherwise end the process with all unsaved work.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Returning true tells Qt that the event was handled, and the event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            AfxMessageBox(error.what(), Severity::kError);
            return true;
        }
    }
};

void RequireDisplay() {
    // Qt aborts when it finds none.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("没有可用的显示器。在没有图形界面的机器上，请通过 xvfb-run 运行。");
    }
}

// Needs the application object, since both the platform name and the surface come from it.
void RequireOpenGL() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // The offscreen platform may have contexts, but cannot show them in a window.
    if (QApplication::platformName() == "offscreen" || !context.create() || !context.makeCurrent(&surface) ||
        context.isOpenGLES()) {
        throw std::runtime_error("OpenGL 不可用，无法显示图形。请安装显卡驱动或 Mesa（libgl1-mesa-dri）。");
    }
    KeepOpenGLDriverLoaded();
}

/// Runs `work` and gives its exit status; an exception is shown to whoever gets messages now, and is a failure.
int Guarded(const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), Severity::kError);
        return EXIT_FAILURE;
    }
}

int RunUnattended(const Arguments& arguments, const PlugInNames& plugIns) {
    RequireOpenGL();
    // Declared before `app`, so that unattended mode still holds while the application object is
    // being destroyed.
    const UnattendedMode unattended(arguments.file.empty() ? std::filesystem::current_path()
                                                           : std::filesystem::absolute(arguments.file).parent_path());
    CKWApp app(plugIns);
    if (!app.Start(arguments.file)) return EXIT_FAILURE;
    // An error in one command does not stop the next through its message alone; it shows up in the
    // exit status below.
    for (const int id : arguments.commands) app.RunCommand(id);
    return unattended.HasShownError() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// The inner `Guarded` is needed because the message sink ends with this function: an exception
// caught only in `RunProgram` would no longer reach a message box.
int RunInteractive(const Arguments& arguments, const PlugInNames& plugIns) {
    const ScopedMessageSink messageBoxes(ShowMessageBox);
    const Viewer desktop = [](const std::filesystem::path& path) { OpenOnDesktop(path); };
    // Puts the former viewer back however this function is left, by return or by exception.
    const auto restoreViewer = qScopeGuard([previous = SetViewer(desktop)] { SetViewer(previous); });
    return Guarded([&] {
        RequireOpenGL();
        CKWApp app(plugIns);
        if (!app.GetDocManager()) return EXIT_FAILURE;
        app.Start(arguments.file);
        return QApplication::exec();
    });
}

}  // namespace

int RunProgram(int argc, char** argv, const PlugInNames& plugIns) {
    return Guarded([&] {
        const Arguments arguments = ParseArguments(std::span(argv, argc).subspan(1));
        if (arguments.help) return std::puts(kUsage) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;

        RequireDisplay();
        // Qt heeds this attribute only when it is set before the application object is made.
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        const GuardedApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");  // Qt has just taken the user's, which may have a decimal comma.
        // With this off, closing the last window does not end `exec()`; the loop runs until
        // something quits it explicitly.
        QApplication::setQuitOnLastWindowClosed(false);
        ApplyLookAndLanguage();
        return arguments.commands.empty() ? RunInteractive(arguments, plugIns) : RunUnattended(arguments, plugIns);
    });
}
