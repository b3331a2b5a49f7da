#include "remote/RemoteContract.h"
#include "remote/server/DeskServer.h"

#include <QtGlobal>

// Outside the C linkage of the entry and any namespace, so that the resource's C++ name is the one asked for.
static void RegisterPage() {
    Q_INIT_RESOURCE(remote);
}

// The module's one exported function; the page's files are registered with each server.
extern "C" Q_DECL_EXPORT remote::Server* orvalo_remote_create_server(remote::DeskAccess* desk) {
    RegisterPage();
    return new remote::DeskServer(*desk);
}
