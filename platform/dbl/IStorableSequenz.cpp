/*
 * Keeps an ordered list of business objects through owning pointers, so removing elements or
 * destroying the list destroys what it still holds. GetElement lends an element, while
 * ExtractElement gives it away.
 */
#include "dbl/IStorableSequenz.h"

IStorableSequenz::IStorableSequenz(IWorkSpace* workSpace) : m_pWorkSpace(workSpace) {}

IStorableSequenz::IStorableSequenz(const IStorableSequenz& other) : IObject(other), m_pWorkSpace(other.m_pWorkSpace) {
  *this = other;
}

IStorableSequenz& IStorableSequenz::operator=(const IStorableSequenz& other) {
  if (this == &other) return *this;
  // Taken over first, since the prototype and the elements below are cloned on it.
  m_pWorkSpace = other.m_pWorkSpace;
  m_prototype.reset(other.m_prototype ? other.m_prototype->Clone(m_pWorkSpace) : nullptr);
  std::vector<std::unique_ptr<IStorable>> copy;
  copy.reserve(other.m_elements.size());
  for (const auto& element : other.m_elements) {
    std::unique_ptr<IStorable> clone(element->Clone(m_pWorkSpace));
    // An element whose Clone gives null is left out, so the copy can be shorter than the source.
    if (!clone) continue;
    element->SaveData(clone.get());
    copy.push_back(std::move(clone));
  }
  m_elements = std::move(copy);
  return *this;
}

IStorableSequenz::~IStorableSequenz() = default;

IStorable* IStorableSequenz::GetElement(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_elements.size()) return nullptr;
  return m_elements[static_cast<size_t>(i)].get();
}

void IStorableSequenz::Append(IStorable* element) {
  if (element != nullptr) m_elements.emplace_back(element);
}

IStorable* IStorableSequenz::ExtractElement(int i) {
  if (i < 0 || static_cast<size_t>(i) >= m_elements.size()) return nullptr;
  // Released before the erase, which would otherwise destroy the object being handed out.
  IStorable* element = m_elements[static_cast<size_t>(i)].release();
  m_elements.erase(m_elements.begin() + i);
  return element;
}

void IStorableSequenz::RemoveAll() { m_elements.clear(); }

bool IStorableSequenz::NeedClassName() const { return false; }

int IStorableSequenz::GetMinMapSize() const { return 17; }
