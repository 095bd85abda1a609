<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>充值未完成，请确认已完成支付流程（或咨询客服）！</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>等待充值结果...</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>充值成功！</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>充值未完成，请确认已完成支付流程（或咨询客服）！</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>余额 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>选择充值金额</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>暂无可选的充值金额。</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>请先选择充值金额。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>暂无可用的支付方式。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>购物车</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>从购物车移除所选商品</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>可安装</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>本设备上的其他游戏</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>安装所选游戏</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>卸载所选游戏</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>删除其他游戏的文件</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>无法连接商店，请稍后再试。</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>你还没有游戏。</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>购物车是空的。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>已从购物车删除</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>购买未完成。</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>占用：%1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>已选 %1 件商品</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>国家或地区</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>可游玩正式版</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>余额 %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>商店首页正在加载。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>服务条款</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>资讯</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>无法连接商店，请稍后再试。</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>没有与这些关键词匹配的资讯。</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>搜索商店资讯。</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>News</source>
        <translation>资讯</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>购物车</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最低金额</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>你的赞助</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>赞助后余额</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>读者</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>复制用户 ID</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>余额 %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>充值记录</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID 已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>请输入账号的邮箱地址，我们会发送一个设置新密码的链接给你。</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>无法连接商店，请稍后再试。</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>没有可以打开此页面的浏览器。</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>搜索“%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>加入购物车</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>已在购物车</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>从购物车移除</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>试玩</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>无法连接商店，请稍后再试。</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>没有与这些关键词匹配的游戏。</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>输入关键词后按回车。</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>未知标题</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>这里还没有内容。</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>该电子邮件地址已注册账户。</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>再次输入密码</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>空间充足</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>空间已满</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>开始试玩</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>试玩版</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>从愿望单移除</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>加入愿望单</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>从购物车移除</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>加入购物车</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>以 %1 购买</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>修改你的评论</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>发表评论</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>点踩</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>无法打开游戏文件，请重新下载。</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>你的余额</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>花费</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>购买后余额</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>支持语言</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>你的评论</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>发表评论</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>点踩</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>好评率 %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>支持语言：%1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>还没有评论。</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 及其他 %2 种语言</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>请点赞或点踩。</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>评论成功</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>购买失败，已在收藏中。</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>已加入购物车</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>已从购物车删除</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>购买成功</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>已加入愿望单</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>已从愿望单删除</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>正在启动 %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>未知作者</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>未知公司</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>余额 %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>充值 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>选择充值金额</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>暂无可选的充值金额。</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>点数，售价</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>支付方式</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>请先选择充值金额。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>暂无可用的支付方式。</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>停止等待</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>你的头像</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>还没有游戏：你购买的游戏会显示在这里。</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>要从本设备删除已下载的游戏吗？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>还没有游戏</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>我的游戏</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>服务条款</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>复制我的 ID</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>充值记录</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID 已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>发送重置邮件</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>确认密码</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>存储空间</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>已拥有</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>试玩版</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>开始试玩</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>再次赞助</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>赞助</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>发行商</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>发行日期</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>支持语言</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>你的余额不足 %1，请先充值。</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>请用数字输入金额。</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>金额低于售价 %1。</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>金额超过了你的余额。</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>请输入整数金额，不要带小数。</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>订单未被接受。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>合著者</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*已经打赏或购买此作品，可以游玩正式版本。如果想再打赏，可通过再次打赏按钮，支持作家。</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*打赏或购买此作品，可以游玩正式版本。</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>游玩正式版</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>下载正式版</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>游玩试玩版</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>下载试玩版</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>没有可用的语言！</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 及其他 %2 种语言</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>未知标题</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>暂无简介</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>支付</translation>
    </message>
</context>
</TS>
