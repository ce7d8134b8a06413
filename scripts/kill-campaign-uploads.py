#!/usr/bin/env python3
"""Kill -9 campaign over cloud uploads, against the real back-end server on 127.0.0.1.

Each round starts the game headless with the automated player on one save folder and one shared account,
kills it with SIGKILL at a random moment, then starts it again cleanly (on the map, no player, a few
seconds) and compares the server's copy of the save with the local one, without what only says where and
when a save was written. Bounded in kills and in time; it stops by itself.

    scripts/kill-campaign-uploads.py [--build build/dev] [--kills 300] [--minutes 20] [--seed 1]

Prints one line per mismatch and a summary "kills N, restarts N, equal N, differ N, no upload N".
Exits 1 when any clean restart left the server unequal to the local save.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

TITLE = "KillCampaign"
ACCOUNT = "kill-campaign-account-key"
# Only where and when a save was written; the same progress may differ in these.
VOLATILE = {"saveInfoData", "lastUsedPlayfabDeviceID", "timeStampKeyStore", "dailyProgress", "playerSeeds"}


def post(url, path, body, ticket=None):
    request = urllib.request.Request(url + path, data=json.dumps(body).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
    if ticket:
        request.add_header("X-Authorization", ticket)
    with urllib.request.urlopen(request, timeout=10) as answer:
        return json.loads(answer.read())


def server_save(url):
    """The server's copy of the save as one JSON object, or None when it holds none."""
    login = post(url, "/Client/LoginWithCustomID", {"TitleId": TITLE, "CustomId": ACCOUNT, "CreateAccount": True})
    data = post(url, "/Client/GetUserData", {}, login["data"]["SessionTicket"])["data"]["Data"]
    if not data:
        return None
    entries = {k: v["Value"] for k, v in data.items()}
    counts = json.loads(entries.get("chunkCounts", "{}"))
    save = {}
    for group in ("mergedField", "levelProgress", "factoryProgress", "tiles"):
        if group not in entries:
            continue
        count = counts.get(group, 1)
        text = entries.get(group, "") + "".join(entries.get(group + str(i + 1), "") for i in range(1, count))
        value = json.loads(text)
        if group == "mergedField":
            save.update(value)
        else:
            save[group] = value
    return save


def local_save(folder):
    if not os.path.isdir(folder):
        return None, {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if not os.path.isfile(path) or name.endswith((".bak", ".tmp")) or ".corrupt" in name:
            continue
        try:
            with open(path, encoding="utf-8") as f:
                settings = json.load(f)
        except (ValueError, UnicodeDecodeError):
            continue
        if isinstance(settings, dict) and "PlayerOne" in settings:
            return json.loads(settings["PlayerOne"]["string"]), settings
    return None, {}


def progress(save):
    return {k: v for k, v in save.items() if k not in VOLATILE}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/dev")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--minutes", type=float, default=20.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-run-seconds", type=float, default=5.0, help="longest run before a kill")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    game = os.path.join(args.build, "switchyard")
    backend = os.path.join(args.build, "switchyard-backend")
    deadline = time.monotonic() + args.minutes * 60
    work = tempfile.mkdtemp(prefix="kill-campaign-")
    saves = os.path.join(work, "save")
    server = subprocess.Popen([backend, "--port", "0", "--db", os.path.join(work, "backend.sqlite"),
                               "--login-limit", "100000"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    url = "http://" + line.split("listening on ", 1)[1]
    common = ["--headless", "--save-dir", saves, "--backend", url, "--backend-title", TITLE,
              "--backend-account", ACCOUNT, "--log-level", "error"]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    kills = restarts = equal = differ = missing = 0
    player = None
    try:
        while kills < args.kills and time.monotonic() < deadline:
            player = subprocess.Popen([game, *common, "--autoplay", "--seconds", "100000"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.1, args.max_run_seconds))
            player.send_signal(signal.SIGKILL)
            player.wait()
            kills += 1
            killed_left, _ = local_save(saves)
            # A clean start on the map without a player: whatever it owes the server goes up.
            subprocess.run([game, *common, "--scene", "World", "--seconds", "6"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            restarts += 1
            local, _ = local_save(saves)
            remote = server_save(url)
            if local is None or killed_left is None:
                continue  # killed before its first save: nothing was owed
            if remote is None:
                missing += 1
                print(f"kill {kills}: the server holds no save after the restart", flush=True)
            elif progress(remote) == progress(local):
                equal += 1
            else:
                differ += 1
                keys = sorted(k for k in set(progress(local)) | set(progress(remote))
                              if progress(local).get(k) != progress(remote).get(k))
                print(f"kill {kills}: the server differs from the local save in {', '.join(keys)}", flush=True)
    finally:
        if player is not None and player.poll() is None:
            player.kill()
            player.wait()
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
    print(f"kills {kills}, restarts {restarts}, equal {equal}, differ {differ}, no upload {missing}")
    return 0 if differ == 0 and missing == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
