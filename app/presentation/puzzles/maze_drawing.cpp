#include "puzzles/maze_drawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <numbers>

#include "puzzles/maze_layout.h"

namespace snoopwick {
namespace {

// The children of the drawing's node, in the order they are drawn.
enum Batch { trailBatch, hintBatch, wallBatch, batchCount };

constexpr int kDotSegments = 20;

QSGGeometryNode* newBatch() {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

void addRect(std::vector<QPointF>& triangles, const QRectF& r) {
    triangles.insert(triangles.end(), {r.topLeft(), r.topRight(), r.bottomRight(), r.topLeft(),
                                       r.bottomRight(), r.bottomLeft()});
}

void addDisc(std::vector<QPointF>& triangles, QPointF centre, qreal radius) {
    const auto rim = [&](int i) {
        const double angle = 2 * std::numbers::pi * i / kDotSegments;
        return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    };
    for (int i = 0; i < kDotSegments; ++i) triangles.insert(triangles.end(), {centre, rim(i), rim(i + 1)});
}

void fill(QSGNode* root, Batch batch, const std::vector<QPointF>& triangles, const QColor& colour) {
    auto* node = static_cast<QSGGeometryNode*>(root->childAtIndex(batch));
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(static_cast<int>(triangles.size()));
    QSGGeometry::Point2D* vertex = geometry->vertexDataAsPoint2D();
    for (const QPointF& point : triangles) (vertex++)->set(float(point.x()), float(point.y()));
    static_cast<QSGFlatColorMaterial*>(node->material())->setColor(colour);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

}  // namespace

MazeDrawing::MazeDrawing(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope, false);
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
    if (!view_) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        for (int i = 0; i < batchCount; ++i) root->appendChildNode(newBatch());
        wallsDirty_ = marksDirty_ = true;
    }
    const MazePuzzle& maze = view_->play().maze();
    const MazeLayout layout(maze.size, width());
    if (marksDirty_ || wallsDirty_) {
        std::vector<QPointF> trail, dots;
        for (const int cell : shown_.trail) addRect(trail, layout.trailSquare(cell));
        for (const int cell : shown_.hints) addDisc(dots, layout.centreOf(cell), layout.dotRadius());
        fill(root, trailBatch, trail, trailColour_);
        fill(root, hintBatch, dots, hintColour_);
    }
    if (wallsDirty_) {
        std::vector<QPointF> walls;
        for (const QRectF& wall : layout.walls(maze)) addRect(walls, wall);
        fill(root, wallBatch, walls, wallColour_);
    }
    wallsDirty_ = marksDirty_ = false;
    return root;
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
