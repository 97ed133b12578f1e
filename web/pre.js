// Runs inside the game's module before main: where the game finds its files, its arguments,
// and the player's progress.
//
// The data folder is an IndexedDB-backed folder: before main starts, the last saved copy is read
// back from the browser's storage; after every committed write the game asks for the folder to
// be copied there again (Module.keepDataDirChanges). A browser that refuses the storage (private
// mode, no quota) still lets the game play: the page shows that progress will not be kept.
(function () {
  var page = Module.page || {};
  var storage = (Module.storage = { refused: null, saves: 0, pending: false });
  var dataDir = '/persistent';

  function refuse(why) {
    if (storage.refused) return;
    storage.refused = String(why && why.message ? why.message : why);
    if (page.storageRefused) page.storageRefused(storage.refused);
  }

  Module.arguments = ['--data-dir', dataDir].concat(page.arguments || []);
  Module.preRun = [].concat(Module.preRun || [], function () {
    ENV.SF_ASSETS_DIR = '/assets';
    FS.mkdir(dataDir);
    try {
      FS.mount(IDBFS, {}, dataDir);
    } catch (e) {
      refuse(e);
      return;
    }
    addRunDependency('stickfling-storage');
    FS.syncfs(true, function (err) {
      if (err) refuse(err);
      removeRunDependency('stickfling-storage');
    });
  });

  // Copies run one at a time; changes made during a copy are taken by one more copy after it.
  var copying = false;
  var again = false;
  Module.keepDataDirChanges = function () {
    if (storage.refused) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    storage.pending = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) {
        refuse(err);
      } else {
        storage.saves++;
      }
      if (again && !storage.refused) {
        again = false;
        Module.keepDataDirChanges();
      } else {
        storage.pending = false;
      }
    });
  };

  Module.gameState = function () {
    var text = UTF8ToString(Module._stickfling_state());
    return JSON.parse(text);
  };
  Module.holdAt = function (seconds) {
    Module._stickfling_hold_at(seconds);
  };
  Module.solutionPlan = function () {
    return JSON.parse(UTF8ToString(Module._stickfling_solution_plan()));
  };
})();
