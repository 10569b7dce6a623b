#pragma once

class GameObject;
class Transform;

// Makes and takes back the cells of a recycling scroll view. The source must be a scene component
// (the view keeps a handle to it and stops asking once it is gone).
class IRecyclingItemSource {
public:
    virtual ~IRecyclingItemSource() = default;
    // A new cell object for the cell at `index`; none when it cannot make one.
    virtual GameObject* GetObject(int index) = 0;
    // A cell the view no longer shows; the source deactivates, keeps or destroys it.
    virtual void ReturnObject(Transform& cell) = 0;
};

// Fills a cell with what the cell at `index` shows; the cell's height is read afterwards.
class IRecyclingDataSource {
public:
    virtual ~IRecyclingDataSource() = default;
    virtual void ProvideData(Transform& cell, int index) = 0;
};
