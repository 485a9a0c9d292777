/*
 * Keeps local placement as the source of truth and works out world values only when they are read.
 * Each change goes through MarkDirty, which flags the object and its descendants; the next world
 * getter calls EnsureWorld, which first brings the parents up to date and then combines their
 * values with its own. Setters for world values convert to local ones through the parent and store
 * those. The parent and child links are read from the owning GameObject, not held here.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine
{

// The cached world values and the world override are not copied: the copy starts dirty and without
// an override, so it computes its own placement.
Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
      _localScale(other._localScale), _localAlpha(other._localAlpha)
{
}

void Transform::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalAlpha(float alpha)
{
    _localAlpha = alpha;
    MarkDirty();
}

Matrix2D Transform::ComputeLocalMatrix() const
{
    return Matrix2D::TRS(LocalOrigin() + _localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
}

// Const with mutable state, since only the cache changes. Stopping at a dirty object keeps
// repeated changes cheap: moving an object ten times before a read walks its children once.
void Transform::MarkDirty() const
{
    // A clean object has clean ancestors, so a dirty one has dirty descendants.
    if (_dirty)
    {
        return;
    }
    _dirty = true;
    const GameObject* owner = GetGameObject();
    if (owner == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < owner->_children.size(); ++i)
    {
        owner->_children[i]->GetTransform()->MarkDirty();
    }
}

void Transform::EnsureWorld() const
{
    if (!_dirty)
    {
        return;
    }
    const Transform* parent = Parent();
    // An override ignores the parents altogether: depth becomes 0 and alpha is the object's own.
    if (_hasWorldOverride)
    {
        (void)ComputeLocalMatrix(); // refreshes a rect transform's rectangle
        _world = _worldOverride;
        _worldZ = 0.0f;
        _worldAlpha = _localAlpha;
        _dirty = false;
        return;
    }
    const Matrix2D local = ComputeLocalMatrix();
    if (parent != nullptr)
    {
        // The parent must be current before its matrix is used. This also keeps the rule MarkDirty
        // relies on, that an object made clean here has a clean parent.
        parent->EnsureWorld();
        // The parent stands on the left, so the local placement applies first. Depth adds up and
        // alpha multiplies: 0.5 under 0.5 gives 0.25.
        _world = parent->_world * local;
        _worldZ = parent->_worldZ + _localPosition.z;
        _worldAlpha = parent->_worldAlpha * _localAlpha;
    }
    else
    {
        _world = local;
        _worldZ = _localPosition.z;
        _worldAlpha = _localAlpha;
    }
    _dirty = false;
}

const Matrix2D& Transform::LocalToWorld() const
{
    EnsureWorld();
    return _world;
}

float Transform::WorldZ() const
{
    EnsureWorld();
    return _worldZ;
}

float Transform::WorldAlpha() const
{
    EnsureWorld();
    return _worldAlpha;
}

Vector3 Transform::Position() const
{
    EnsureWorld();
    return {_world.tx, _world.ty, _worldZ};
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    if (parent == nullptr)
    {
        SetLocalPosition(position);
        return;
    }
    // Positions the pivot; for a rect transform the anchored offset moves with it.
    const Vector2 current = LocalToWorld().Translation();
    // Only the difference is turned into the parent's space, so the local origin need not be
    // known. Under a parent scaled by 2, a move of 10 in the world adds 5 to the local position.
    const Vector2 delta = parent->LocalToWorld().Inverse().TransformVector(position.XY() - current);
    _localPosition = {_localPosition.x + delta.x, _localPosition.y + delta.y, position.z - parent->WorldZ()};
    MarkDirty();
}

float Transform::Rotation() const
{
    return LocalToWorld().Rotation();
}

void Transform::SetRotation(float degrees)
{
    const Transform* parent = Parent();
    // Under a parent turned by 30 degrees, asking for 90 stores 60.
    SetLocalRotation(parent == nullptr ? degrees : degrees - parent->Rotation());
}

Vector3 Transform::LossyScale() const
{
    const Vector2 s = LocalToWorld().Scale();
    // The matrix holds x and y only, so the z scale is multiplied up through the parents.
    float z = _localScale.z;
    for (const Transform* p = Parent(); p != nullptr; p = p->Parent())
    {
        z *= p->_localScale.z;
    }
    return {s.x, s.y, z};
}

void Transform::SetWorldOverride(const Matrix2D& world)
{
    const bool same = _hasWorldOverride && world.a == _worldOverride.a && world.b == _worldOverride.b &&
                      world.c == _worldOverride.c && world.d == _worldOverride.d &&
                      world.tx == _worldOverride.tx && world.ty == _worldOverride.ty;
    // An unchanged override returns early, so setting it every frame does not make the whole
    // subtree stale.
    if (same)
    {
        return;
    }
    _hasWorldOverride = true;
    _worldOverride = world;
    // MarkDirty stops at a dirty object; clearing the flag first makes it go on to the children in
    // any case.
    _dirty = false;
    MarkDirty();
}

void Transform::SetWorldMatrix(const Matrix2D& world, float worldZ)
{
    const Transform* parent = Parent();
    const Matrix2D local = parent != nullptr ? parent->LocalToWorld().Inverse() * world : world;
    const float parentZ = parent != nullptr ? parent->WorldZ() : 0.0f;
    const Vector2 origin = LocalOrigin();
    const Vector2 scale = local.Scale();
    // ComputeLocalMatrix adds the origin again, so it is taken off here: a translation of 25 with
    // an origin of 10 stores 15. The z scale cannot be read from the matrix and keeps its value.
    _localPosition = {local.tx - origin.x, local.ty - origin.y, worldZ - parentZ};
    _localRotation = local.Rotation();
    _localScale = {scale.x, scale.y, _localScale.z};
    MarkDirty();
}

Transform* Transform::Parent() const
{
    const GameObject* owner = GetGameObject();
    return owner != nullptr && owner->_parent != nullptr ? owner->_parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GetGameObject()->SetParent(parent != nullptr ? parent->GetGameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const
{
    return GetGameObject()->_children.size();
}

// An index past the end gives nullptr. Unlike Find, this does not skip destroyed children that are
// still in the list.
Transform* Transform::GetChild(std::size_t index) const
{
    const auto& children = GetGameObject()->_children;
    return index < children.size() ? children[index]->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const
{
    return GetGameObject()->SiblingIndex();
}

void Transform::SetSiblingIndex(int index)
{
    GetGameObject()->SetSiblingIndex(index);
}

void Transform::SetAsLastSibling()
{
    GetGameObject()->SetSiblingIndex(-1);
}

void Transform::SetAsFirstSibling()
{
    GetGameObject()->SetSiblingIndex(0);
}

// The walk starts at the object itself, so a transform counts as a child of itself. A null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->Parent())
    {
        if (t == ancestor)
        {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& path) const
{
    // "Panel/Buttons/Ok": one name per level below this object.
    const Transform* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= path.size())
    {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first live child of that name is followed and the search never turns back: if two
        // children are called Panel and only the second holds Ok, "Panel/Ok" finds nothing.
        for (const auto& child : current->GetGameObject()->_children)
        {
            if (child->Name() == name && !child->IsDestroyed())
            {
                next = child->GetTransform();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos)
        {
            break;
        }
        // For "Panel/Ok" the slash is at 5, so the next name starts at 6; it has no slash after it
        // and ends the loop.
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

} // namespace Engine
