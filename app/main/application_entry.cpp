// The application module's entry: prepares what needs the platform before any screen exists (the
// preference store and the packs folder), creates the service registry and shows SnoopwickApp.

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/after_next_frame.h"
#include "app/fonts.h"
#include "app/qml_plugin_preload.h"
#include "app/quick_file_dialogs.h"
#include "app/toolkit_look.h"
#include "app/view_model.h"
#include "application/providers.h"
#include "engine/application_module.h"
#include "platform/qt/qt_browser.h"
#include "platform/qt/qt_preference_store.h"
#include "platform/qt/qt_secure_random.h"
#include "platform/qt/qt_task_runner.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "platform/std/system_clock.h"
#include "plugins/plugin_channels.h"
#include "puzzles/puzzle_preview.h"
#include "widgets/image_providers.h"

#if defined(_WIN32)
#define SNOOPWICK_ENTRY_POINT extern "C" __declspec(dllexport)
#else
#define SNOOPWICK_ENTRY_POINT extern "C" __attribute__((visibility("default")))
#endif

namespace snoopwick {

namespace {

const QUrl kRootUrl(QStringLiteral("qrc:/Snoopwick/app/SnoopwickApp.qml"));
const QUrl kPreviewRootUrl(QStringLiteral("qrc:/Snoopwick/puzzles/PuzzlePreviewRoot.qml"));

// The first screen: the game's, or the authors' preview of one puzzle.
QUrl rootUrl(const std::vector<std::string>& arguments) {
    return PuzzlePreview::isAskedFor(arguments) ? kPreviewRootUrl : kRootUrl;
}

// The game's QML module lives in the module's resources (":/Snoopwick/qmldir").
void addModuleImports(QQmlEngine& qml) {
    qml.addImportPath(QStringLiteral("qrc:/"));
}

// The application-support folder joined with "packs"; none when the platform has no such folder.
std::optional<std::filesystem::path> packsFolder() {
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (support.isEmpty()) return std::nullopt;
    return std::filesystem::path(support.toStdU16String()) / "packs";
}

// The user's cache folder, where pictures are kept between runs; none when the platform has no
// such folder.
std::optional<std::filesystem::path> keptPictureFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return std::nullopt;
    return std::filesystem::path(cache.toStdU16String());
}

// Everything the entry made, torn down screens first, then the registry, then the store.
class GameApplication : public engine::RunningApplication {
public:
    std::unique_ptr<QtPreferenceStore> preferences;
    std::unique_ptr<Providers> registry;
    std::unique_ptr<PuzzlePreview> preview;  // only when the program previews a puzzle
    std::unique_ptr<QQuickItem> root;

    ~GameApplication() override {
        root.reset();
        preview.reset();
        registry.reset();
        preferences.reset();
    }
};

// Sound, speech and the browser come from the native plug-ins. The host registers them after this
// entry has run, so they are looked up when first needed; without a plug-in the game stays
// silent, and web pages go to the desktop's default browser through Qt.
void connectPlugins(PlatformServices& platform, engine::Messenger& messenger) {
    platform.soundPlayers = [&messenger](SoundPlayer::ReleaseMode mode) {
        const auto make = messenger.find(plugins::kSoundPlayers);
        return make ? (*make)(mode) : nullptr;
    };
    platform.speechEngines = [&messenger] {
        const auto make = messenger.find(plugins::kSpeechEngines);
        return make ? (*make)() : nullptr;
    };
    platform.browser = [&messenger](const std::string& address) {
        const auto open = messenger.find(plugins::kBrowser);
        return open ? (*open)(address) : openInDefaultBrowser(address);
    };
}

std::unique_ptr<QQuickItem> createRoot(QQmlEngine& qml, QQuickWindow& view, const QUrl& url,
                                       const QVariantMap& properties) {
    QQmlComponent component(&qml, url);
    QObject* object = component.beginCreate(qml.rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        std::fprintf(stderr, "The game's screens could not be loaded:\n%s\n",
                     qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    component.setInitialProperties(root, properties);
    root->setParentItem(view.contentItem());
    component.completeCreate();
    return std::unique_ptr<QQuickItem>(root);
}

// The authors' preview of one puzzle that the command line asks for; none after a bad argument,
// which ends the program once its sentence is printed.
std::unique_ptr<PuzzlePreview> previewFrom(const engine::ApplicationContext& context) {
    try {
        const PuzzleRequest request =
            PuzzleRequest::parse(context.arguments, PuzzlePreview::kOption);
        return std::make_unique<PuzzlePreview>(request, context.endProgram, std::cout);
    } catch (const std::invalid_argument& error) {
        std::cerr << "snoopwick: " << error.what() << std::endl;
        context.endProgram(PuzzlePreview::kBadArgument);
        return nullptr;
    }
}

// Started before the view is made, finished before anything of the game is created.
std::optional<fonts::GameFontLoading> fontLoading;

}  // namespace

// Before any window exists: the game's names, locale, look and fonts.
SNOOPWICK_ENTRY_POINT void snoopwick_prepare_toolkit(const std::filesystem::path& assetFolder) {
    QGuiApplication::setOrganizationName(QStringLiteral("Brambleworks"));
    QGuiApplication::setApplicationName(QStringLiteral("Snoopwick"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Snoopwick"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    useGameToolkitLook();
    fontLoading.emplace(assetFolder / "fonts");
}

// Before the view exists: the first screen's types start loading on the QML engine's loader
// thread, while the main thread makes the view. The entry's own load of the same file then finds
// them loaded, or waits for the rest.
SNOOPWICK_ENTRY_POINT void snoopwick_prepare_screens(QQmlEngine& qml,
                                                     const std::vector<std::string>& arguments) {
    addModuleImports(qml);
    preloadQmlPlugins(qml, kFirstScreenPlugins);
    auto* loading = new QQmlComponent(&qml, rootUrl(arguments), QQmlComponent::Asynchronous, &qml);
    QObject::connect(loading, &QQmlComponent::statusChanged, loading,
                     [loading](QQmlComponent::Status status) {
                         if (status != QQmlComponent::Loading) loading->deleteLater();
                     });
}

SNOOPWICK_ENTRY_POINT engine::RunningApplication* snoopwick_application_main(
    const engine::ApplicationContext& context) {
    if (fontLoading) {
        fontLoading->finish();
        fontLoading.reset();
    }
    auto application = std::make_unique<GameApplication>();
    if (PuzzlePreview::isAskedFor(context.arguments)) {
        application->preview = previewFrom(context);
        // A bad argument has ended the program: nothing is shown.
        if (!application->preview) return application.release();
    }
    application->preferences = std::make_unique<QtPreferenceStore>();

    auto assets = std::make_shared<FolderAssetBundle>(context.assetFolder);
    PlatformServices platform{assets, std::make_shared<LocalFileSystem>(),
                              std::make_shared<QtTaskRunner>()};
    connectPlugins(platform, context.messenger);
    platform.clock = std::make_shared<SystemClock>();
    platform.secureRandom = std::make_shared<QtSecureRandom>();
    platform.fileDialogs = std::make_shared<QuickFileDialogs>(context.qml, context.view);
    application->registry = std::make_unique<Providers>(
        std::move(platform), application->preferences.get(), packsFolder());

    addModuleImports(context.qml);
    // The engine takes ownership of the provider.
    addImageProviders(context.qml, assets, keptPictureFolder());
    attachRegistry(context.qml, *application->registry);
    if (application->preview) {
        // The built-in pack's cues stand in for a pack of the preview's own.
        application->registry->library();
        application->root = createRoot(
            context.qml, context.view, rootUrl(context.arguments),
            {{QStringLiteral("preview"), QVariant::fromValue(application->preview.get())}});
    } else {
        application->root = createRoot(context.qml, context.view, rootUrl(context.arguments), {});
    }
    if (!application->root) return nullptr;
    // The first screen says nothing: the speech engine is made once it is drawn.
    afterNextFrame(context.view, *application->root, [&registry = *application->registry] {
        registry.audioService().prepareSpeech();
    });
    return application.release();
}

}  // namespace snoopwick
