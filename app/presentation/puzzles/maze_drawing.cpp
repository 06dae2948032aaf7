#include "puzzles/maze_drawing.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <memory>

#include "puzzles/maze_layout.h"

namespace snoopwick {
namespace {

// The drawing's node: the trail squares, the hint dots and the walls, drawn in this order, made
// of the nodes that every scene-graph backend draws (the software one too). It holds a node for
// every part that the maze can ever show and only moves them: a node added after the first frame
// lands in the wrong place on Qt 6.4's software backend, and a move allocates nothing.
class MazeNode : public QSGNode {
public:
    MazeNode(QQuickWindow* window, const MazePuzzle& maze, std::size_t wallCount)
        : cells(maze.size * maze.size) {
        for (int i = 0; i < cells; ++i) trail.push_back(add(window->createRectangleNode()));
        for (int i = 0; i < 2 * PuzzlePlay::kMaxHintLevel; ++i) {
            dots.push_back(add(window->createImageNode()));
        }
        for (std::size_t i = 0; i < wallCount; ++i) walls.push_back(add(window->createRectangleNode()));
    }

    const int cells;
    std::vector<QSGRectangleNode*> trail;
    std::vector<QSGImageNode*> dots;
    std::vector<QSGRectangleNode*> walls;
    std::unique_ptr<QSGTexture> dot;  // the picture that every hint dot shows

private:
    template <typename Node>
    Node* add(Node* node) {
        appendChildNode(node);
        return node;
    }
};

// Puts the rectangles into the first nodes, in order, and makes the others empty.
void place(const std::vector<QSGRectangleNode*>& nodes, const std::vector<QRectF>& rects,
           const QColor& colour) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setRect(i < rects.size() ? rects[i] : QRectF());
        nodes[i]->setColor(colour);
    }
}

// A filled circle of `radius` as a picture at the window's pixel density.
std::unique_ptr<QSGTexture> dotPicture(QQuickWindow* window, qreal radius, const QColor& colour) {
    const qreal ratio = window->effectiveDevicePixelRatio();
    const int side = std::max(1, static_cast<int>(std::ceil(2 * radius * ratio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.end();
    return std::unique_ptr<QSGTexture>(window->createTextureFromImage(image));
}

}  // namespace

MazeDrawing::MazeDrawing(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    const auto repaint = [this] {
        wallsDirty_ = true;
        update();
    };
    connect(this, &MazeDrawing::coloursChanged, this, repaint);
}

void MazeDrawing::setView(MazeViewModel* view) {
    if (view == view_) return;
    if (view_) view_->disconnect(this);
    view_ = view;
    if (view_) connect(view_, &PuzzleViewModel::changed, this, &MazeDrawing::onViewChanged);
    wallsDirty_ = true;
    emit viewChanged();
    onViewChanged();
    update();
}

MazeDrawing::Shown MazeDrawing::shownNow() const {
    if (!view_) return {};
    const MazePlay& play = view_->play();
    return {play.position(), play.trail(), play.hintCells()};
}

void MazeDrawing::onViewChanged() {
    Shown now = shownNow();
    if (now == shown_) return;  // a step against the border, or a word that changed nothing here
    shown_ = std::move(now);
    marksDirty_ = true;
    emit marksChanged();
    update();
}

void MazeDrawing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    wallsDirty_ = true;
    marksDirty_ = true;
    emit marksChanged();
    update();
}

void MazeDrawing::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Shown: the arrow keys steer the maze at once. Later, as the view around the drawing may
    // still be on its way into its place (a loader, a page).
    if (change == ItemSceneChange && value.window) {
        QMetaObject::invokeMethod(
            this, [this] { if (window() && isVisible()) forceActiveFocus(); }, Qt::QueuedConnection);
    }
}

qreal MazeDrawing::markSize() const {
    return view_ ? MazeLayout(view_->play().maze().size, width()).markSize() : 0;
}

QRectF MazeDrawing::detectiveBox() const {
    return view_ ? MazeLayout(view_->play().maze().size, width()).cellRect(shown_.position)
                 : QRectF();
}

QRectF MazeDrawing::goalBox() const {
    if (!view_) return {};
    const MazePuzzle& maze = view_->play().maze();
    return MazeLayout(maze.size, width()).cellRect(maze.goalCell);
}

QSGNode* MazeDrawing::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!view_ || width() <= 0) {
        delete old;
        return nullptr;
    }
    const MazePuzzle& maze = view_->play().maze();
    const MazeLayout layout(maze.size, width());
    auto* node = static_cast<MazeNode*>(old);
    if (!node || node->cells != maze.size * maze.size) {
        delete node;
        node = new MazeNode(window(), maze, layout.walls(maze).size());
        wallsDirty_ = true;
    }
    if (wallsDirty_) {
        // A new size or colour: the walls and the dot picture change too.
        place(node->walls, layout.walls(maze), wallColour_);
        node->dot = dotPicture(window(), layout.dotRadius(), hintColour_);
        for (QSGImageNode* dot : node->dots) dot->setTexture(node->dot.get());
    }
    if (marksDirty_ || wallsDirty_) {
        std::vector<QRectF> squares;
        for (const int cell : shown_.trail) squares.push_back(layout.trailSquare(cell));
        place(node->trail, squares, trailColour_);

        const qreal radius = layout.dotRadius();
        for (std::size_t i = 0; i < node->dots.size(); ++i) {
            node->dots[i]->setRect(i < shown_.hints.size()
                                       ? QRectF(layout.centreOf(shown_.hints[i]) -
                                                    QPointF(radius, radius),
                                                QSizeF(2 * radius, 2 * radius))
                                       : QRectF());
        }
    }
    wallsDirty_ = marksDirty_ = false;
    return node;
}

void MazeDrawing::keyPressEvent(QKeyEvent* event) {
    // Held keys repeat: each repeat is one more step.
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        default:
            event->ignore();
            return;
    }
    event->accept();
    if (view_) view_->step(dx, dy);
}

void MazeDrawing::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void MazeDrawing::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!view_) return;
    const auto cell = MazeLayout(view_->play().maze().size, width()).cellAt(event->position());
    if (cell) view_->tapCell(cell->first, cell->second);
}

}  // namespace snoopwick
