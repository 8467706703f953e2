#pragma once

#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/FormInterface.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/ReferenceList.h"

#include <algorithm>
#include <vector>

// The page's name once when its listed references reach one of the targets, else nothing.
inline std::vector<CString> PageUsersOf(FormInterface& page, const ReferenceList::Targets& targets)
{
    ReferenceList list;
    list.SetUser([&] { return page.GetFormName(); });
    page.ListReferences(list);
    return list.UsersOf(targets);
}

// A control of the page of the name calls the class of the name, which the base module keeps
// without listing it among its classes.
inline bool CallsKeptClass(const ForgeonProject& project, const CString& page,
                           const CString& dataClass)
{
    const FormInterface* found = project.FindPageByName(page);
    if (found == nullptr || project.GetBaseModule() == nullptr)
        return false;
    const std::vector<Class*>& kept = project.GetBaseModule()->GetUnboundClasses();
    return std::ranges::any_of(found->GetFieldReps(),
                               [&](const FieldRep* control)
                               {
                                   const ClassInvokation* call =
                                       control->GetFieldRepData() != nullptr
                                           ? control->GetFieldRepData()->GetDataCall()
                                           : nullptr;
                                   return call != nullptr && call->GetClass() != nullptr &&
                                          call->GetClass()->GetFieldName() == dataClass &&
                                          std::ranges::find(kept, call->GetClass()) != kept.end();
                               });
}
