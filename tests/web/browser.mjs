// The browser build in Debian's Chromium emulating a phone: the page served from build-web/ by
// scripts/web-serve.py, a 390 x 844 viewport at device pixel ratio 3 with touch and a phone's user
// agent. The game is driven by touches only; what is on the screen and where is read from the test
// bundle's hooks (web/TestHooks.cpp).
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const BUILD = path.join(ROOT, "build-web");
export const CHROMIUM = process.env.BB_CHROMIUM || "/usr/bin/chromium";
export const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/124.0.0.0 Mobile Safari/537.36",
};

// Why the browser test cannot run here, or null when it can.
export function missing() {
  if (!existsSync(CHROMIUM)) return `no Chromium at ${CHROMIUM}`;
  if (!existsSync(path.join(ROOT, "tests/web/node_modules/playwright-core"))) {
    return "playwright-core is not installed (scripts/setup.sh --web installs it)";
  }
  if (!existsSync(path.join(BUILD, "test/burrowburst.js"))) return "build-web/test has no game (./run.sh web --build)";
  return null;
}

// Serves build-web on a free port of the loopback address; resolves to { url, stop }.
export function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(ROOT, "scripts/web-serve.py"), "--port", "0", "--root", BUILD], {
      stdio: ["ignore", "ignore", "pipe"],
    });
    let text = "";
    server.stderr.on("data", (chunk) => {
      text += chunk;
      const found = /http:\/\/([\d.]+):(\d+)\//.exec(text);
      if (found) resolve({ url: `http://${found[1]}:${found[2]}/`, stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code}): ${text}`)));
  });
}

export async function launch() {
  const { chromium } = await import("playwright-core");
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      "--no-sandbox",
      "--enable-unsafe-swiftshader",
      "--autoplay-policy=user-gesture-required",
      ...(process.env.BB_CHROMIUM_ARGS || "").split(" ").filter(Boolean),
    ],
  });
}

// One phone: a browser context (its storage kept across reloads) and its page.
export class Phone {
  static async open(browser) {
    const context = await browser.newContext(PHONE);
    // Nothing leaves the machine: an address elsewhere (the privacy policy's) gets a stand-in page.
    await context.route(
      (url) => !["127.0.0.1", "localhost"].includes(url.hostname),
      (route) => route.fulfill({ status: 200, contentType: "text/html", body: "<p>stand-in</p>" }),
    );
    const page = await context.newPage();
    const phone = new Phone(context, page);
    phone.cdp = await context.newCDPSession(page);
    phone.errors = [];
    page.on("pageerror", (error) => phone.errors.push(String(error)));
    page.on("console", (message) => {
      if (message.type() === "error" || message.type() === "warning") phone.errors.push(message.text());
    });
    return phone;
  }

  constructor(context, page) {
    this.context = context;
    this.page = page;
  }

  async query(what) {
    const text = await this.page.evaluate(
      (q) => (window.Module && Module.calledRun && Module._bb_test_query ? Module.ccall("bb_test_query", "string", ["string"], [q]) : "null"),
      what,
    );
    return JSON.parse(text);
  }

  async state() {
    return this.query("state");
  }

  // Polls the game's state until the condition holds (or fails after the time).
  async waitFor(description, condition, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    let state = null;
    while (Date.now() < end) {
      state = await this.state();
      if (state && condition(state)) return state;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`waited ${seconds} s for ${description}; the game shows ${JSON.stringify(state && state.shown)}`);
  }

  async shown(name, seconds) {
    return this.waitFor(`${name} on the screen`, (s) => s.shown.includes(name), seconds);
  }

  // A point of the game's screen (drawing pixels) in the page's CSS pixels.
  async toPage(point) {
    const box = await this.page.locator("#canvas").boundingBox();
    const state = await this.state();
    return {
      x: box.x + (point.x * box.width) / state.screen.width,
      y: box.y + (point.y * box.height) / state.screen.height,
    };
  }

  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: 0, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  // A finger's tap on a point of the game's screen.
  async tap(point) {
    const at = await this.toPage(point);
    await this.touch("touchStart", [at]);
    await this.page.waitForTimeout(60);
    await this.touch("touchEnd", []);
  }

  async tapButton(name) {
    const end = Date.now() + 10000;
    while (Date.now() < end) {
      const buttons = await this.query("buttons");
      if (buttons && buttons[name]) return this.tap(buttons[name]);
      await this.page.waitForTimeout(50);
    }
    throw new Error(`no button ${name} to tap`);
  }

  // A finger's drag from one point of the game's screen to another.
  async drag(from, to, steps = 8) {
    const a = await this.toPage(from);
    const b = await this.toPage(to);
    await this.touch("touchStart", [a]);
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(16);
      await this.touch("touchMove", [{ x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps }]);
    }
    await this.touch("touchEnd", []);
  }

  // Plays the level in front with the hooks' best or worst swaps until its end panel shows.
  async playLevel(kind, onMove = async () => {}) {
    let made = 0;
    for (let turns = 0; turns < 200; ++turns) {
      const state = await this.waitFor(
        "the board at rest or the level's end",
        (s) => s.shown.includes("win") || s.shown.includes("lose") || (s.level && s.level.atRest),
        60,
      );
      if (state.shown.includes("win") || state.shown.includes("lose")) return state;
      const move = await this.query(`move.${kind}`);
      if (move) {
        await this.drag(move.from, move.to);
        await onMove(++made);
      }
      await this.page.waitForTimeout(100);
    }
    throw new Error("the level did not end in 200 moves");
  }

  async marker(number) {
    const state = await this.shown("map");
    return state.map.find((m) => m.number === number);
  }

  async screenshot(file) {
    await this.page.screenshot({ path: file, scale: "css" });
  }
}
