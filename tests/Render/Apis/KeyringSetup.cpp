// The keyring of this binary's tests stores into the sandbox's session collection.
#include "Support/KeyringSetup.h"
