#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <set>
#include <vector>

#include "app/app_export.h"
#include "puzzles/maze_view_model.h"

namespace snoopwick {

// The maze as one scene-graph item: on the white card below it, the trail squares, the hint dots
// and the walls, as plain scene-graph nodes that the renderer batches by kind, so that a large
// maze costs no more items than a small one and a move redraws only the trail and the dots. The
// detective and the clue are emoji that the view places on top, in the boxes this item gives.
// It takes the keyboard focus when it is shown, and takes taps (a cell beside the detective) and
// the arrow keys.
class SNOOPWICK_APP_EXPORT MazeDrawing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(snoopwick::MazeViewModel* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QColor trailColour MEMBER trailColour_ NOTIFY coloursChanged)
    Q_PROPERTY(QColor hintColour MEMBER hintColour_ NOTIFY coloursChanged)
    Q_PROPERTY(QColor wallColour MEMBER wallColour_ NOTIFY coloursChanged)
    // Where the two emoji go, and how large they are drawn.
    Q_PROPERTY(QRectF detectiveBox READ detectiveBox NOTIFY marksChanged)
    Q_PROPERTY(QRectF goalBox READ goalBox NOTIFY marksChanged)
    Q_PROPERTY(qreal markSize READ markSize NOTIFY marksChanged)

public:
    explicit MazeDrawing(QQuickItem* parent = nullptr);

    MazeViewModel* view() const { return view_; }
    void setView(MazeViewModel* view);

    QRectF detectiveBox() const;
    QRectF goalBox() const;
    qreal markSize() const;

signals:
    void viewChanged();
    void coloursChanged();
    void marksChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the picture shows besides the maze itself; a move redraws only when it changes.
    struct Shown {
        int position = -1;
        std::set<int> trail;
        std::vector<int> hints;
        bool operator==(const Shown&) const = default;
    };

    void onViewChanged();
    Shown shownNow() const;

    QPointer<MazeViewModel> view_;
    QColor trailColour_, hintColour_, wallColour_;
    Shown shown_;
    bool wallsDirty_ = true;
    bool marksDirty_ = true;
};

}  // namespace snoopwick
