// The game in a phone's browser, by touch: the first start through a won and a lost level, a reload
// that keeps everything, and a hidden tab that pauses the level. Screenshots of the title, the map,
// a level and the win panel go to build-web/phone-shots/ (BB_WEB_SHOTS=docs writes docs/phone-*.png).
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { BUILD, Phone, ROOT, launch, missing, serve } from "./browser.mjs";

const why = missing();
const SHOTS = process.env.BB_WEB_SHOTS === "docs" ? path.join(ROOT, "docs") : path.join(BUILD, "phone-shots");
// The boards of the levels start from this seed, so each run plays the same game.
const SEED = 7;

describe("the game in a phone's browser", { skip: why ? `skipped: ${why}` : false }, () => {
  let server, browser, phone;
  const held = {};

  before(async () => {
    mkdirSync(SHOTS, { recursive: true });
    server = await serve();
    browser = await launch();
    phone = await Phone.open(browser);
    await phone.page.goto(`${server.url}test/?seed=${SEED}`);
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) server.stop();
  });

  test("the first start by touch: privacy accepted, the title, the map", async () => {
    const first = await phone.shown("privacy", 60);
    assert.equal(first.privacyAccepted, false);
    const box = await phone.page.locator("#canvas").boundingBox();
    assert.deepEqual([box.width, box.height], [390, 844], "the canvas fills the phone's screen");
    assert.deepEqual([first.screen.width, first.screen.height], [1170, 2532], "drawn at the device's pixel ratio");
    const scroll = await phone.page.evaluate(() => [document.documentElement.scrollHeight, window.innerHeight]);
    assert.ok(scroll[0] <= scroll[1], "the page does not scroll");

    // The privacy policy opens in a new tab (answered by a stand-in page: nothing leaves the machine).
    const opened = phone.context.waitForEvent("page", { timeout: 10000 });
    await phone.tapButton("privacy.policy");
    const tab = await opened;
    await tab.waitForLoadState();
    assert.match(tab.url(), /^https:\/\/[^/]+/);
    await tab.close();
    await phone.page.bringToFront();

    await phone.tapButton("privacy.accept");
    const title = await phone.waitFor("the title without the notice", (s) => s.shown.includes("title") && !s.shown.includes("privacy"));
    assert.equal(title.privacyAccepted, true);
    await phone.page.waitForTimeout(500);
    await phone.screenshot(path.join(SHOTS, "phone-title.png"));

    await phone.tapButton("title.levels");
    const map = await phone.shown("map");
    const [one, two] = [map.map.find((m) => m.number === 1), map.map.find((m) => m.number === 2)];
    assert.ok(one && one.available, "level 1 is open");
    assert.ok(two && !two.available, "level 2 is locked");
    await phone.page.waitForTimeout(500);
    await phone.screenshot(path.join(SHOTS, "phone-map.png"));
    held.coins = map.coins;
    held.hearts = map.hearts;
  });

  test("level 1 won with touch drags, its stars on the map", async () => {
    await phone.tap((await phone.marker(1)).at);
    await phone.shown("levelPanel");
    await phone.tapButton("levelPanel.play");
    await phone.shown("goals", 60);
    await phone.tapButton("goals.dismiss");
    // The best swaps win level 1 in a few moves: the level is shown after the first one.
    const end = await phone.playLevel("best", async (moves) => {
      if (moves === 1) {
        await phone.waitFor("the board at rest", (s) => !s.level || s.level.atRest);
        await phone.page.waitForTimeout(300);
        await phone.screenshot(path.join(SHOTS, "phone-level.png"));
      }
    });
    assert.ok(end.shown.includes("win"), "the win panel");
    await phone.page.waitForTimeout(2000);
    await phone.screenshot(path.join(SHOTS, "phone-win.png"));
    const won = await phone.state();
    assert.ok(won.coins >= held.coins + 10, `a win pays coins (${held.coins} -> ${won.coins})`);
    assert.equal(won.hearts, held.hearts, "a win keeps the hearts");

    await phone.tapButton("win.back");
    const one = await phone.marker(1);
    assert.ok(one.stars >= 1, "the map shows level 1's stars");
    assert.ok((await phone.marker(2)).available, "level 2 is open");
    held.coins = won.coins;
    held.stars = one.stars;
  });

  test("level 2 lost: a heart taken", async () => {
    await phone.tap((await phone.marker(2)).at);
    await phone.shown("levelPanel");
    await phone.tapButton("levelPanel.play");
    await phone.shown("goals", 60);
    await phone.tapButton("goals.dismiss");
    const end = await phone.playLevel("worst");
    assert.ok(end.shown.includes("lose"), "the lose panel");
    const lost = await phone.state();
    assert.equal(lost.hearts, held.hearts - 1, "a defeat takes a heart");
    await phone.tapButton("lose.back");
    await phone.shown("map");
    held.hearts = lost.hearts;
  });

  test("a reload keeps consent, coins, hearts and progress", async () => {
    await phone.page.reload();
    const title = await phone.shown("title", 60);
    assert.ok(!title.shown.includes("privacy"), "no privacy notice after a reload");
    assert.equal(title.privacyAccepted, true);
    await phone.tapButton("title.levels");
    const map = await phone.shown("map");
    assert.equal(map.coins, held.coins, "the coins as they were");
    assert.equal(map.hearts, held.hearts, "the hearts as they were");
    assert.equal((await phone.marker(1)).stars, held.stars, "level 1's stars");
    assert.ok((await phone.marker(2)).available, "level 2 still open");
  });

  test("a hidden tab pauses the level", async () => {
    await phone.tap((await phone.marker(1)).at);
    await phone.shown("levelPanel");
    await phone.tapButton("levelPanel.play");
    await phone.shown("goals", 60);
    await phone.tapButton("goals.dismiss");
    await phone.waitFor("the level taking input", (s) => s.level && s.level.atRest && !s.shown.includes("goals"));
    const setHidden = (hidden) =>
      phone.page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    const audio = () => phone.page.evaluate(() => Module.SDL2.audioContext.state);
    assert.equal(await audio(), "running", "the touches started the sound");
    await setHidden(true);
    await phone.page.waitForTimeout(300);
    assert.equal(await audio(), "suspended", "a hidden tab is silent");
    await setHidden(false);
    await phone.page.waitForTimeout(300);
    assert.equal(await audio(), "running", "the sound comes back with the tab");
    const paused = await phone.shown("pause", 10);
    assert.ok(paused.level, "the level is still there, paused");
    await phone.tapButton("pause.resume");
    await phone.waitFor("the level again", (s) => !s.shown.includes("pause"));
  });

  test("without storage (private mode) the game plays on and says once that nothing is saved", async () => {
    const denied = await Phone.open(browser);
    await denied.page.addInitScript(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
    try {
      await denied.page.goto(`${server.url}test/?seed=${SEED}`);
      await denied.shown("privacy", 60);
      await denied.tapButton("privacy.accept");
      const told = await denied.shown("message");
      assert.match(told.message, /cannot be saved/);
      await denied.tapButton("message.ok");
      await denied.waitFor("the title", (s) => s.shown.includes("title") && !s.shown.includes("message"));
      await denied.tapButton("title.levels");
      const map = await denied.shown("map");
      assert.ok(!map.shown.includes("message"), "told once only");
      assert.ok(map.map.find((m) => m.number === 1).available, "the game plays on");
    } finally {
      await denied.context.close();
    }
  });

  test("without WebAssembly the page says why instead of staying blank", async () => {
    const old = await Phone.open(browser);
    await old.page.addInitScript(() => delete window.WebAssembly);
    try {
      await old.page.goto(server.url);
      await old.page.locator("#message").waitFor({ state: "visible" });
      assert.match(await old.page.locator("#message").innerText(), /no WebAssembly/);
    } finally {
      await old.context.close();
    }
  });

  test("no script errors on the page", () => {
    const errors = phone.errors.filter((e) => !/progress cannot be saved/i.test(e));
    assert.deepEqual(errors.filter((e) => /error|abort|exception/i.test(e) && !/\[.*\] /.test(e)), []);
  });
});
